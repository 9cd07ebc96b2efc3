#pragma once
// A celebration: the animation the user's puppet plays on the victory screen and in the shop.

#include "progression/CelebrationAnim.h"
#include "progression/UnlockableData.h"

#include <string>

namespace Sidestep
{
class CelebrationData : public UnlockableData
{
public:
    std::string m_Icon; // sprite name
    CelebrationAnim m_CelebrationAnim = CelebrationAnim::Victory;

    EShopCategory Category() const override { return EShopCategory::CELEBRATION; }
    // Tint: opaque white; sprite: m_Icon.
    void Show(ItemIcon& _Icon) const override;
    // m_CelebrationAnim by name ("Victory", "Chicken", ...).
    void Read(FieldReader& _Reader) override;
};
} // namespace Sidestep
