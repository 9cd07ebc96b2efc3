/*
 * Connects a celebration item with its data record and its icon: Read fills the shared unlock
 * fields first and then this class's own, and Show hands the stored sprite name to an icon.
 */
#include "progression/CelebrationData.h"

namespace Sidestep
{
void CelebrationData::Show(ItemIcon& _Icon) const
{
    _Icon.m_Tint = glm::vec4(1.0f);
    _Icon.m_Sprite = m_Icon;
}

void CelebrationData::Read(FieldReader& _Reader)
{
    UnlockableData::Read(_Reader);
    _Reader.ReadOptional("m_Icon", m_Icon);
    // The record holds the animation's name, so a new enumerator needs an entry in this table
    // before an item can use it.
    _Reader.Read("m_CelebrationAnim", m_CelebrationAnim,
                 {{"Sad", CelebrationAnim::Sad},
                  {"Idle", CelebrationAnim::Idle},
                  {"Victory", CelebrationAnim::Victory},
                  {"Chicken", CelebrationAnim::Chicken},
                  {"HipHop", CelebrationAnim::HipHop},
                  {"Robot", CelebrationAnim::Robot},
                  {"Thriller", CelebrationAnim::Thriller},
                  {"Wave", CelebrationAnim::Wave},
                  {"Jump", CelebrationAnim::Jump}});
}
} // namespace Sidestep
