/*
 * Gives the user's profile typed access to six values of the save record. Each getter and setter
 * goes through a private accessor, which binds its process-wide handle by way of Bound on the
 * first call, so no setup call is needed and every UserInfo object sees the same values. Getters
 * tidy what is stored (negative numbers, stray result characters) instead of relying on it being
 * well formed.
 */
#include "progression/UserInfo.h"

#include "core/Localization.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace Sidestep
{
namespace
{
// The default has its own type so that a string literal can serve a std::string variable. Key and
// default count only on the call that binds; later calls return the existing handle.
template <typename T, typename TDefault>
PersistentVariable<T>& Bound(std::optional<PersistentVariable<T>>& _Variable, const char* _Key, TDefault _Default)
{
    if (!_Variable)
        _Variable.emplace(_Key, T(_Default));
    return *_Variable;
}
} // namespace

PersistentVariable<std::string>& UserInfo::PersistentName() { return Bound(s_PersistentName, c_NamePrefKey, c_DefaultName); }
PersistentVariable<std::string>& UserInfo::PersistentNickname() { return Bound(s_PersistentNickname, c_NicknamePrefKey, c_DefaultName); }
PersistentVariable<bool>& UserInfo::PersistentVibration() { return Bound(s_PersistentVibration, c_VibrationPrefKey, c_DefaultVibration); }
PersistentVariable<int>& UserInfo::PersistentCurrency() { return Bound(s_PersistentCurrency, c_CurrencyPrefKey, c_DefaultCurrency); }
PersistentVariable<int>& UserInfo::PersistentNbMatchPlayed()
{
    return Bound(s_PersistentNbMatchPlayed, c_NbMatchPlayedPrefKey, c_DefaultNbMatchPlayed);
}

PersistentVariable<std::string>& UserInfo::PersistentRecentResults()
{
    return Bound(s_PersistentRecentResults, c_RecentResultsPrefKey, "");
}

std::string UserInfo::Name() const
{
    // A record from before the profile name followed the nickname holds the nickname alone.
    PersistentNickname(); // binds the record
    // Presence is tested, not the value: a stored nickname equal to the default still wins over
    // the profile name.
    if (SaveManager::Instance().Data().Find(c_NicknamePrefKey))
        return PersistentNickname().Value();
    return PersistentName().Value();
}
void UserInfo::SetName(const std::string& _Name) { PersistentName().SetValue(_Name); }

std::string UserInfo::Nickname() { return PersistentNickname().Value(); }
void UserInfo::SetNickname(const std::string& _Nickname) { PersistentNickname().SetValue(_Nickname); }

std::string UserInfo::ShownName(const std::string& _Name) { return _Name == c_DefaultName ? Tr("YOU") : _Name; }

bool UserInfo::IsVibration() const { return PersistentVibration().Value(); }
void UserInfo::SetIsVibration(bool _IsVibration) { PersistentVibration().SetValue(_IsVibration); }

// The clamp applies to the reading only; a negative stored balance stays in the record until the
// next write.
int UserInfo::Currency() const { return std::max(PersistentCurrency().Value(), 0); }
void UserInfo::SetCurrency(int _Currency)
{
    PersistentCurrency().SetValue(_Currency);
    OnCurrencyChange.Invoke(_Currency);
}

int UserInfo::NbMatchPlayed() const { return std::max(PersistentNbMatchPlayed().Value(), 0); }
void UserInfo::SetNbMatchPlayed(int _NbMatchPlayed) { PersistentNbMatchPlayed().SetValue(_NbMatchPlayed); }
void UserInfo::CountMatchPlayed()
{
    const int played = NbMatchPlayed();
    // Adding 1 to INT_MAX would be undefined behaviour. The count starts from the clamped reading,
    // so a stored -3 becomes 1.
    SetNbMatchPlayed(played == INT_MAX ? played : played + 1);
}

void UserInfo::ResetNbMatch() { SetNbMatchPlayed(0); }

namespace
{
// The last _Kept results of _Results: the oldest go first.
std::string LastResults(std::string _Results, size_t _Kept)
{
    // Without the size test, the unsigned subtraction would wrap for a short text and erase all of
    // it.
    if (_Results.size() > _Kept)
        _Results.erase(0, _Results.size() - _Kept);
    return _Results;
}
} // namespace

std::string UserInfo::RecentResults() const
{
    std::string results;
    // Filtering comes before trimming, so stray characters take no place among the kept results:
    // "WxL" reads as "WL".
    for (const char result : PersistentRecentResults().Value())
        if (result == 'W' || result == 'L')
            results += result;
    return LastResults(std::move(results), c_RecentResultsKept);
}

void UserInfo::RecordResult(bool _Won)
{
    // With 8 results kept, a ninth is appended and the oldest dropped. Writing back the filtered
    // text also removes stray characters from the record.
    PersistentRecentResults().SetValue(LastResults(RecentResults() + (_Won ? 'W' : 'L'), c_RecentResultsKept));
}

void UserInfo::ReleasePersistentValues()
{
    // References obtained from the accessors before this dangle; the next accessor call binds
    // anew. A handle added to the class must be reset here too.
    s_PersistentName.reset();
    s_PersistentNickname.reset();
    s_PersistentVibration.reset();
    s_PersistentCurrency.reset();
    s_PersistentNbMatchPlayed.reset();
    s_PersistentRecentResults.reset();
}
} // namespace Sidestep
