#pragma once
// A ball skin: which of the ball's alternative models is shown (m_SkinID is that model's id).

#include "progression/UnlockableData.h"

#include <string>

namespace Sidestep
{
class BallSkinData : public UnlockableData
{
public:
    std::string m_Icon; // sprite name
    int m_SkinID = 0;

    EShopCategory Category() const override { return EShopCategory::BALL; }
    // Tint: opaque white; sprite: m_Icon.
    void Show(ItemIcon& _Icon) const override;
    void Read(FieldReader& _Reader) override;
};
} // namespace Sidestep
