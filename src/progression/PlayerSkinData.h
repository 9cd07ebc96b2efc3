#pragma once
// A player skin: which body model the user's team wears (m_SkinID is the model's index under a player).

#include "progression/UnlockableData.h"

#include <string>

namespace Sidestep
{
class PlayerSkinData : public UnlockableData
{
public:
    std::string m_Icon; // sprite name
    int m_SkinID = 0;

    EShopCategory Category() const override { return EShopCategory::SKIN; }
    // Tint: opaque white; sprite: m_Icon.
    void Show(ItemIcon& _Icon) const override;
    void Read(FieldReader& _Reader) override;
};
} // namespace Sidestep
