#pragma once
// The user's profile: display name, vibration preference, soft-currency balance and matches played.
// The values live in the save record and survive restarts; the handles are process-wide and bound
// on first use, so the scene object may come and go with each reload of the game scene.

#include "core/SingletonMB.h"
#include "platform/events/Event.h"
#include "progression/PersistentVariable.h"

#include <optional>
#include <string>

namespace Sidestep
{
class UserInfo : public SingletonMB<UserInfo>
{
public:
    static constexpr const char* c_NamePrefKey = "userName";
    static constexpr const char* c_DefaultName = "你";
    static constexpr const char* c_VibrationPrefKey = "vibration";
    static constexpr bool c_DefaultVibration = true;
    static constexpr const char* c_CurrencyPrefKey = "currency";
    static constexpr int c_DefaultCurrency = 0;
    static constexpr const char* c_NbMatchPlayedPrefKey = "nbMatchPlayed";
    static constexpr int c_DefaultNbMatchPlayed = 0;

    std::string Name() const;
    void SetName(const std::string& _Name);
    bool IsVibration() const;
    void SetIsVibration(bool _IsVibration);
    // A negative stored balance or count (a hand-edited save) reads as 0.
    int Currency() const;
    // Stores first, then raises OnCurrencyChange, even when the balance does not change. The rules
    // of the balance (what is paid, what is taken, its bounds) are the wallet's (Wallet).
    void SetCurrency(int _Currency);
    int NbMatchPlayed() const;
    void SetNbMatchPlayed(int _NbMatchPlayed);
    // One more match played; the count stops at the largest int.
    void CountMatchPlayed();
    // A development command.
    void ResetNbMatch();

    // The new balance, after it is stored.
    Event<int> OnCurrencyChange;

    // Forgets the bindings, as a new process would (tests that restart the game).
    static void ReleasePersistentValues();

private:
    static PersistentVariable<std::string>& PersistentNickname();
    static PersistentVariable<bool>& PersistentVibration();
    static PersistentVariable<int>& PersistentCurrency();
    static PersistentVariable<int>& PersistentNbMatchPlayed();

    static inline std::optional<PersistentVariable<std::string>> s_PersistentNickname;
    static inline std::optional<PersistentVariable<bool>> s_PersistentVibration;
    static inline std::optional<PersistentVariable<int>> s_PersistentCurrency;
    static inline std::optional<PersistentVariable<int>> s_PersistentNbMatchPlayed;
};
} // namespace Sidestep
