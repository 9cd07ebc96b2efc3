/*
 * Keeps four bytes per pixel in row order, converting float colours to bytes on writing and back
 * on reading. Filling the image raises the version, while single pixel writes leave that to Apply.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace Sidestep
{
namespace
{
std::atomic<uint64_t> s_NextTextureId{1};

// Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
uint8_t ToByte(float _Value) { return uint8_t(std::clamp(_Value, 0.0f, 1.0f) * 255.0f + 0.5f); }
} // namespace

// The buffer is sized from the clamped members, so m_Width and m_Height must stay declared before
// m_Pixels.
Texture::Texture(std::string _Name, int _Width, int _Height)
    : m_Name(std::move(_Name)), m_Width(std::max(_Width, 1)), m_Height(std::max(_Height, 1)),
      m_Pixels(size_t(m_Width) * size_t(m_Height) * 4, 255), m_Id(s_NextTextureId++)
{
}

void Texture::SetPixel(int _X, int _Y, const glm::vec4& _Color)
{
    if (_X < 0 || _Y < 0 || _X >= m_Width || _Y >= m_Height)
        return;
    uint8_t* pixel = &m_Pixels[(size_t(_Y) * size_t(m_Width) + size_t(_X)) * 4];
    pixel[0] = ToByte(_Color.x);
    pixel[1] = ToByte(_Color.y);
    pixel[2] = ToByte(_Color.z);
    pixel[3] = ToByte(_Color.w);
}

glm::vec4 Texture::GetPixel(int _X, int _Y) const
{
    if (_X < 0 || _Y < 0 || _X >= m_Width || _Y >= m_Height)
        return glm::vec4(0.0f);
    const uint8_t* pixel = &m_Pixels[(size_t(_Y) * size_t(m_Width) + size_t(_X)) * 4];
    return glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

void Texture::Fill(const glm::vec4& _Color)
{
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            SetPixel(x, y, _Color);
    ++m_Version;
}
} // namespace Sidestep
