#pragma once
// A player skin: which body model the user's team wears (m_SkinID is the model's index under a player).

#include "progression/SkinItemData.h"

namespace Sidestep
{
class PlayerSkinData : public SkinItemData
{
public:
    EShopCategory Category() const override { return EShopCategory::SKIN; }
};
} // namespace Sidestep
