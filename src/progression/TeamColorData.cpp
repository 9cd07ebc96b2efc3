/*
 * Reads a team colour and paints its icon. The authored material is first read into a plain
 * record, then turned into a live Material, whose colour later tints the icon.
 */
#include "progression/TeamColorData.h"

namespace Sidestep
{
namespace
{
struct MaterialRecord
{
    glm::vec4 m_Color{1.0f};
    float m_Glossiness = 0.0f;

    void Read(FieldReader& _Reader)
    {
        _Reader.Read("m_Color", m_Color);
        _Reader.ReadOptional("m_Glossiness", m_Glossiness);
        _Reader.Check(m_Glossiness >= 0.0f, "m_Glossiness", "must not be negative");
    }
};
} // namespace

void TeamColorData::Show(ItemIcon& _Icon) const
{
    _Icon.m_Tint = m_TeamMat ? m_TeamMat->Color() : glm::vec4(1.0f);
    _Icon.m_Sprite = m_TeamSprite;
}

void TeamColorData::Read(FieldReader& _Reader)
{
    UnlockableData::Read(_Reader);
    MaterialRecord material;
    _Reader.Read("m_TeamMat", material);
    _Reader.Read("m_TeamBrightColor", m_TeamBrightColor);
    _Reader.Read("m_TeamDarkColor", m_TeamDarkColor);
    _Reader.ReadOptional("m_TeamSprite", m_TeamSprite);
    _Reader.ReadOptional("m_ColorFamily", m_ColorFamily);
    // Needs m_Key, which the base Read fills. A new object is made here, so holders of the earlier
    // pointer keep the old material.
    m_TeamMat = Material::Create("Team " + m_Key, material.m_Color);
    m_TeamMat->SetGlossiness(material.m_Glossiness);
}
} // namespace Sidestep
