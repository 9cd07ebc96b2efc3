#pragma once
// How a surface looks: a base colour, an optional texture, and how it meets light and what is behind
// it. Materials are shared: every renderer holding the same Material changes colour together (a team's
// jerseys), and the renderer batches renderers whose material draws the same way.

#include "platform/render/Texture.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace Sidestep
{
enum class BlendMode
{
    Opaque,
    Alpha,    // drawn after opaque surfaces, back to front per batch, no depth writes
    Additive, // glows and sparks
};

class Material
{
public:
    explicit Material(std::string _Name = {}, const glm::vec4& _Color = glm::vec4(1.0f)) : m_Name(std::move(_Name)), m_Color(_Color) {}

    static std::shared_ptr<Material> Create(std::string _Name, const glm::vec4& _Color)
    {
        return std::make_shared<Material>(std::move(_Name), _Color);
    }

    const std::string& Name() const { return m_Name; }

    const glm::vec4& Color() const { return m_Color; }
    void SetColor(const glm::vec4& _Color) { m_Color = _Color; }
    const std::shared_ptr<Texture>& MainTexture() const { return m_Texture; }
    void SetMainTexture(std::shared_ptr<Texture> _Texture) { m_Texture = std::move(_Texture); }

    BlendMode Blend() const { return m_Blend; }
    void SetBlend(BlendMode _Blend) { m_Blend = _Blend; }
    // Unlit surfaces show their colour as it is (floodlight panels, glows, the sky's props).
    bool IsUnlit() const { return m_Unlit; }
    void SetUnlit(bool _Unlit) { m_Unlit = _Unlit; }
    // 0 is matte; higher values give a tighter, brighter highlight (helmets, the ball).
    float Glossiness() const { return m_Glossiness; }
    void SetGlossiness(float _Glossiness) { m_Glossiness = _Glossiness; }

private:
    std::string m_Name;
    glm::vec4 m_Color{1.0f};
    std::shared_ptr<Texture> m_Texture;
    BlendMode m_Blend = BlendMode::Opaque;
    bool m_Unlit = false;
    float m_Glossiness = 0.0f;
};
} // namespace Sidestep
