#pragma once
// What the shop's tooltip says about the selected item: which panel shows and what it reads. Kept apart
// from the widgets so the rules (which panel, the rounding of counters and prices, the cohort without
// purchases) can be read and checked on their own.

#include <string>

namespace Sidestep
{
class UnlockableData;

struct ShopTooltip
{
    enum class EPanel
    {
        ComingSoon, // the tab has no items
        Unlocked,   // owned: equipped or not
        Locked,     // earned by play (or a purchase the cohort cannot make)
        LockedCTA,  // can be bought: the price and the buy button
    };

    static constexpr const char* c_CounterSeparator = "/";

    EPanel m_Panel = EPanel::ComingSoon;
    bool m_Equipped = false;  // Unlocked: the category's equipped item
    float m_Fill = 0.0f;      // Locked, LockedCTA: the bar's fraction, 0 ... 1
    std::string m_Counter;    // "3/10", or the locked text
    std::string m_Description;
    std::string m_Cost;       // LockedCTA: the price as a whole number

    // _Item none: the tab has no items. _NoPurchase: the cohort that cannot buy. _SaveFailing: the save
    // cannot be written, so nothing can be bought (the description of an item for sale says so).
    static ShopTooltip For(const UnlockableData* _Item, bool _Equipped, bool _NoPurchase, bool _SaveFailing = false);
    // The item's unlock text (its m_UnlockDescription is a key of the string tables) with the goal in it.
    static std::string Description(const UnlockableData& _Item);
    // Progress over the goal (a goal below 1 counts as 1), kept inside 0 ... 1.
    static float Fraction(float _Progress, float _Goal);
    // A value shown as a whole number: rounded half away from zero (12.7 reads 13, 2.5 reads 3).
    static std::string Whole(float _Value);
    // What buying takes from the balance: the wallet's rule (the price cut to a whole number, never
    // below 0: 12.7 takes 12).
    static int Charge(float _Price);
};
} // namespace Sidestep
