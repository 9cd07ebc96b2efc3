#pragma once
// A ball skin: which of the ball's alternative models is shown (m_SkinID is that model's id).

#include "progression/SkinItemData.h"

namespace Sidestep
{
class BallSkinData : public SkinItemData
{
public:
    EShopCategory Category() const override { return EShopCategory::BALL; }
};
} // namespace Sidestep
