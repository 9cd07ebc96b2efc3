#pragma once
// The user's profile: display name, vibration preference, soft-currency balance, matches played and the
// last results.
// The name shown in play is the nickname typed in the main menu (key "nickname"); a record that has no
// nickname yet shows its profile name (key "userName"). Both keep their stored default "你", so an old
// record loads the same; only what is shown follows the language (ShownName).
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
    static constexpr const char* c_NicknamePrefKey = "nickname";
    static constexpr const char* c_VibrationPrefKey = "vibration";
    static constexpr bool c_DefaultVibration = true;
    static constexpr const char* c_CurrencyPrefKey = "currency";
    static constexpr int c_DefaultCurrency = 0;
    static constexpr const char* c_NbMatchPlayedPrefKey = "nbMatchPlayed";
    static constexpr int c_DefaultNbMatchPlayed = 0;
    static constexpr const char* c_RecentResultsPrefKey = "recentResults";
    static constexpr size_t c_RecentResultsKept = 8;

    // The nickname when the record holds one, else the profile name, else the default.
    std::string Name() const;
    void SetName(const std::string& _Name);
    static std::string Nickname();
    static void SetNickname(const std::string& _Nickname);
    // A name as the player reads it: the stored default is the current language's word for "you".
    static std::string ShownName(const std::string& _Name);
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
    // The results of the last series played, oldest first: 'W' for a series won, 'L' for one lost, at
    // most c_RecentResultsKept of them. Anything else in the stored text (a hand-edited save) is
    // skipped; a record from before the results were kept reads as none.
    std::string RecentResults() const;
    void RecordResult(bool _Won);

    // The new balance, after it is stored.
    Event<int> OnCurrencyChange;

    // Forgets the bindings, as a new process would (tests that restart the game).
    static void ReleasePersistentValues();

private:
    static PersistentVariable<std::string>& PersistentName();
    static PersistentVariable<std::string>& PersistentNickname();
    static PersistentVariable<bool>& PersistentVibration();
    static PersistentVariable<int>& PersistentCurrency();
    static PersistentVariable<int>& PersistentNbMatchPlayed();
    static PersistentVariable<std::string>& PersistentRecentResults();

    static inline std::optional<PersistentVariable<std::string>> s_PersistentName;
    static inline std::optional<PersistentVariable<std::string>> s_PersistentNickname;
    static inline std::optional<PersistentVariable<bool>> s_PersistentVibration;
    static inline std::optional<PersistentVariable<int>> s_PersistentCurrency;
    static inline std::optional<PersistentVariable<int>> s_PersistentNbMatchPlayed;
    static inline std::optional<PersistentVariable<std::string>> s_PersistentRecentResults;
};
} // namespace Sidestep
