#pragma once
// What the two skin kinds (ball and player) share: an icon and the id of the model they select.

#include "progression/UnlockableData.h"

#include <string>

namespace Sidestep
{
class SkinItemData : public UnlockableData
{
public:
    std::string m_Icon; // sprite name
    int m_SkinID = 0;

    // Tint: opaque white; sprite: m_Icon.
    void Show(ItemIcon& _Icon) const override;
    void Read(FieldReader& _Reader) override;
};
} // namespace Sidestep
