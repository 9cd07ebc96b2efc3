#include "progression/Wallet.h"

#include "platform/log/Log.h"
#include "progression/SaveManager.h"
#include "progression/UnlockableData.h"
#include "progression/UserInfo.h"

#include <algorithm>

namespace Sidestep
{
int Wallet::Balance() const { return m_User.Currency(); }

int Wallet::Charge(float _Price)
{
    if (!(_Price > 0.0f))
        return 0;
    // Prices beyond what a balance can hold can never be paid; the caller has already compared.
    return static_cast<int>(std::min(_Price, 2.0e9f));
}

bool Wallet::CanAfford(float _Price) const { return !(_Price > static_cast<float>(Balance())); }

int Wallet::Sum(int _Balance, long long _Amount)
{
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(_Balance) + _Amount, 0, c_MaxBalance));
}

void Wallet::Credit(int _Amount, EReason _Reason)
{
    const int amount = std::max(_Amount, 0);
    const int balance = Sum(Balance(), amount);
    Log::Info(std::string("Wallet: +") + std::to_string(amount) + " (" + ToString(_Reason) + "), balance " + std::to_string(balance));
    m_User.SetCurrency(balance);
}

bool Wallet::Debit(int _Amount, EReason _Reason)
{
    const int amount = std::max(_Amount, 0);
    const int before = Balance();
    if (amount > before)
        return false;
    Log::Info(std::string("Wallet: -") + std::to_string(amount) + " (" + ToString(_Reason) + "), balance " + std::to_string(before - amount));
    m_User.SetCurrency(before - amount);
    return true;
}

Wallet::EPurchase Wallet::Buy(UnlockableData& _Item)
{
    if (_Item.Unlocked() || _Item.m_UnlockingMethod != UnlockableData::EUnlockingMethod::CURRENCY)
        return EPurchase::NotForSale;
    if (!CanAfford(_Item.m_UnlockingGoal))
        return EPurchase::TooExpensive;
    // What is bought while the save cannot be written would be gone at the next launch.
    if (!SaveManager::Commit())
        return EPurchase::NotSaved;
    const int before = Balance();
    // The balance changes first (the shop re-selects the item, the tracker moves CURRENCY progress),
    // then the item unlocks and becomes new: announced (the unlock pop-up) only once it is on disk.
    Debit(Charge(_Item.m_UnlockingGoal), EReason::Purchase);
    if (_Item.Buy([] { return SaveManager::Commit(); }))
        return EPurchase::Bought;
    m_User.SetCurrency(before);
    Log::Warning("Wallet: the purchase of " + _Item.m_Key + " could not be saved; nothing was taken");
    return EPurchase::NotSaved;
}

const char* Wallet::ToString(EReason _Reason)
{
    switch (_Reason)
    {
    case EReason::RankUp: return "rank-up";
    case EReason::VideoBonus: return "video bonus";
    case EReason::Purchase: return "purchase";
    }
    return "?";
}
} // namespace Sidestep
