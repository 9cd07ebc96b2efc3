#include "ui/ShopTooltip.h"

#include "core/Localization.h"
#include "progression/UnlockableData.h"
#include "progression/Wallet.h"

#include <algorithm>
#include <cmath>

namespace Sidestep
{
float ShopTooltip::Fraction(float _Progress, float _Goal)
{
    const float fraction = _Progress / std::max(_Goal, 1.0f);
    // A NaN progress from a damaged save reads as an empty bar, never as a full one.
    if (!(fraction > 0.0f))
        return 0.0f;
    return std::min(fraction, 1.0f);
}

std::string ShopTooltip::Whole(float _Value)
{
    if (!std::isfinite(_Value))
        return "0";
    return std::to_string(std::lround(_Value));
}

int ShopTooltip::Charge(float _Price) { return Wallet::Charge(_Price); }

std::string ShopTooltip::Description(const UnlockableData& _Item)
{
    // The item names its text by key; the figure in it is the goal, in the unit the text counts
    // (possession is kept in seconds and read in minutes).
    const bool minutes = _Item.m_UnlockingMethod == UnlockableData::EUnlockingMethod::BALL_POSSESSION;
    return Localization::Format(Tr(_Item.m_UnlockDescription), {Whole(minutes ? _Item.m_UnlockingGoal / 60.0f : _Item.m_UnlockingGoal)});
}

ShopTooltip ShopTooltip::For(const UnlockableData* _Item, bool _Equipped, bool _NoPurchase, bool _SaveFailing)
{
    ShopTooltip tip;
    if (!_Item)
        return tip;
    if (_Item->Unlocked())
    {
        tip.m_Panel = EPanel::Unlocked;
        tip.m_Equipped = _Equipped;
        return tip;
    }
    const bool bought = _Item->m_UnlockingMethod == UnlockableData::EUnlockingMethod::CURRENCY;
    if (bought && _NoPurchase)
    {
        tip.m_Panel = EPanel::Locked;
        tip.m_Counter = Tr("LOCKED");
        tip.m_Description = Tr("COMING_SOON");
        return tip;
    }
    tip.m_Panel = bought ? EPanel::LockedCTA : EPanel::Locked;
    tip.m_Fill = Fraction(_Item->Progress(), _Item->m_UnlockingGoal);
    tip.m_Counter = Whole(_Item->Progress()) + c_CounterSeparator + Whole(_Item->m_UnlockingGoal);
    tip.m_Description = bought && _SaveFailing ? Tr("SHOP_CANNOT_BUY_NOT_SAVED") : Description(*_Item);
    if (bought)
        tip.m_Cost = Whole(_Item->m_UnlockingGoal);
    return tip;
}
} // namespace Sidestep
