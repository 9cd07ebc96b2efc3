#pragma once
// An RGBA8 image kept on the CPU and uploaded by the Renderer on first use (again when the version
// changes). The game has no image files: its textures are painted in code (grass, crowd, glow).

#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Sidestep
{
class Texture
{
public:
    Texture(std::string _Name, int _Width, int _Height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return m_Name; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    uint64_t Id() const { return m_Id; }
    uint64_t Version() const { return m_Version; }
    const std::vector<uint8_t>& Pixels() const { return m_Pixels; }

    // Repeat (tiling) or clamp at the edges; mipmapped textures stay calm at grazing angles.
    bool Repeats() const { return m_Repeat; }
    void SetRepeat(bool _Repeat) { m_Repeat = _Repeat; }

    // Colours are linear 0..1 values, clamped when stored. Out-of-range pixels are ignored.
    void SetPixel(int _X, int _Y, const glm::vec4& _Color);
    glm::vec4 GetPixel(int _X, int _Y) const;
    void Fill(const glm::vec4& _Color);
    // Marks the pixels as changed after a series of SetPixel calls.
    void Apply() { ++m_Version; }

private:
    std::string m_Name;
    int m_Width;
    int m_Height;
    std::vector<uint8_t> m_Pixels;
    uint64_t m_Id;
    uint64_t m_Version = 1;
    bool m_Repeat = true;
};
} // namespace Sidestep
