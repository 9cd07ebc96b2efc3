#pragma once
// The rules of the soft currency: what each reason pays or takes, how a price becomes an amount, and
// the bounds of a balance. The profile only stores the balance; every change of it goes through here,
// so the screens and the managers never do currency arithmetic of their own.
//
// A balance never wraps: a credit stops at c_MaxBalance, and a debit the balance does not cover takes
// nothing. A purchase is done only once it is on disk (see Buy).

#include <climits>
#include <string>

namespace Sidestep
{
class UnlockableData;
class UserInfo;

class Wallet
{
public:
    static constexpr int c_MaxBalance = INT_MAX;
    // Paid once per award that raises the rank, however many ranks it crosses.
    static constexpr int c_RankUpPay = 10;
    // The currency offer's rewarded video.
    static constexpr int c_VideoBonus = 200;

    enum class EReason
    {
        RankUp,
        VideoBonus,
        Purchase,
    };

    enum class EPurchase
    {
        Bought,
        NotForSale,  // owned already, or earned by play rather than bought
        TooExpensive,
        NotSaved,    // the save cannot be written: nothing was taken or given
    };

    explicit Wallet(UserInfo& _User) : m_User(_User) {}

    int Balance() const;

    // What buying at _Price takes: the price cut to a whole number, never below 0 (12.7 takes 12).
    static int Charge(float _Price);
    // The balance covers the price as shown (compared before the cut, as the shop always did).
    bool CanAfford(float _Price) const;
    // _Balance + _Amount, kept inside 0 ... c_MaxBalance.
    static int Sum(int _Balance, long long _Amount);

    // Adds a non-negative amount; the balance saturates at c_MaxBalance.
    void Credit(int _Amount, EReason _Reason);
    // Takes a non-negative amount the balance covers; false (nothing taken) when it does not.
    bool Debit(int _Amount, EReason _Reason);

    void PayRankUp() { Credit(c_RankUpPay, EReason::RankUp); }
    void PayVideoBonus() { Credit(c_VideoBonus, EReason::VideoBonus); }

    // Buys a CURRENCY item: takes its price and unlocks it, then saves at once. When the save cannot be
    // written (before or by this purchase) nothing is taken or given and the answer is NotSaved.
    EPurchase Buy(UnlockableData& _Item);

    static const char* ToString(EReason _Reason);

private:
    UserInfo& m_User;
};
} // namespace Sidestep
