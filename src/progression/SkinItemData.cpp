/*
 * Paints and reads skin items: the shared unlock fields come first, then an optional sprite and a
 * non-negative model id.
 */
#include "progression/SkinItemData.h"

namespace Sidestep
{
void SkinItemData::Show(ItemIcon& _Icon) const
{
    _Icon.m_Tint = glm::vec4(1.0f);
    _Icon.m_Sprite = m_Icon;
}

void SkinItemData::Read(FieldReader& _Reader)
{
    UnlockableData::Read(_Reader);
    _Reader.ReadOptional("m_Icon", m_Icon);
    _Reader.Read("m_SkinID", m_SkinID);
    _Reader.Check(m_SkinID >= 0, "m_SkinID", "must not be negative");
}
} // namespace Sidestep
