#include "progression/UnlockableData.h"

#include "platform/prefs/PreferenceStore.h"

#include <cmath>
#include <limits>

namespace Sidestep
{
namespace
{
using Method = UnlockableData::EUnlockingMethod;
using Timeframe = UnlockableData::EUnlockingTimeframe;

const EnumNames<Method> c_MethodNames = {
    {"TACKLE", Method::TACKLE},
    {"JUKE", Method::JUKE},
    {"DISTANCE", Method::DISTANCE},
    {"INTERCEPTION", Method::INTERCEPTION},
    {"BALL_POSSESSION", Method::BALL_POSSESSION},
    {"SCORE_TOUCHDOWN", Method::SCORE_TOUCHDOWN},
    {"WIN", Method::WIN},
    {"PLAYED_GAMES", Method::PLAYED_GAMES},
    {"REACH_RANK", Method::REACH_RANK},
    {"PLAY_DAYS", Method::PLAY_DAYS},
    {"SCORE_OVERTIME_TOUCHDOWN", Method::SCORE_OVERTIME_TOUCHDOWN},
    {"CURRENCY", Method::CURRENCY},
};

const EnumNames<Timeframe> c_TimeframeNames = {
    {"LIFETIME", Timeframe::LIFETIME},
    {"ONE_GAME", Timeframe::ONE_GAME},
};

// A linear search that returns the first name for the value. A value with no row gives "UNKNOWN",
// so an enumerator added to the header needs a row here as well.
template <class E>
std::string_view NameOf(const EnumNames<E>& _Names, E _Value)
{
    for (const auto& [name, value] : _Names)
        if (value == _Value)
            return name;
    return "UNKNOWN";
}
} // namespace

std::string_view ToString(UnlockableData::EUnlockingMethod _Method)
{
    return NameOf(c_MethodNames, _Method);
}

std::string_view ToString(UnlockableData::EUnlockingTimeframe _Timeframe)
{
    return NameOf(c_TimeframeNames, _Timeframe);
}

void UnlockableData::Read(FieldReader& _Reader)
{
    // The emptiness check waits for a successful read, so a failed one is not reported twice.
    if (_Reader.Read("m_Key", m_Key))
        _Reader.Check(!m_Key.empty(), "m_Key", "must not be empty");
    _Reader.Read("m_UnlockingMethod", m_UnlockingMethod, c_MethodNames);
    if (_Reader.Read("m_UnlockingGoal", m_UnlockingGoal))
        _Reader.Check(m_UnlockingGoal >= 0.0f, "m_UnlockingGoal", "must not be negative");
    _Reader.ReadOptional("m_UnlockingTimeframe", m_UnlockingTimeframe, c_TimeframeNames);
    _Reader.ReadOptional("m_UnlockedByDefault", m_UnlockedByDefault);
    _Reader.ReadOptional("m_UnlockDescription", m_UnlockDescription);

    // A shop that cannot say how to earn an item leaves the user guessing.
    if (!m_UnlockedByDefault)
        _Reader.Check(!m_UnlockDescription.empty(), "m_UnlockDescription", "missing (needed by an item that starts locked)");
    // The balance is written into a CURRENCY item's progress; a per-match reset would show an empty bar.
    if (m_UnlockingMethod == Method::CURRENCY)
        _Reader.Check(m_UnlockingTimeframe == Timeframe::LIFETIME, "m_UnlockingTimeframe",
                      "a CURRENCY item must be LIFETIME");
}

void UnlockableData::Load()
{
    // Each handle is bound only while empty, so a repeated Load keeps the existing ones. An m_Key
    // of "ball" gives the saved keys "ball_u", "ball_p" and "ball_n".
    if (!m_Unlocked)
        m_Unlocked.emplace(m_Key + c_UnlockedKeySuffix, m_UnlockedByDefault);
    // An item owned from the start is always owned, silently: also when a save from a build in which it
    // was locked says otherwise, or after a development command locked it.
    if (m_UnlockedByDefault && !m_Unlocked->Value())
        m_Unlocked->SetValue(true);
    if (!m_UnlockingProgression)
        m_UnlockingProgression.emplace(m_Key + c_ProgressKeySuffix, 0.0f);
    if (!m_UnlockedNovelty)
        m_UnlockedNovelty.emplace(m_Key + c_NoveltyKeySuffix, false);
}

void UnlockableData::Release()
{
    m_Unlocked.reset();
    m_UnlockingProgression.reset();
    m_UnlockedNovelty.reset();
}

bool UnlockableData::Unlocked() const
{
    return m_Unlocked && m_Unlocked->Value();
}

void UnlockableData::SetUnlocked(bool _Unlocked)
{
    // Locking raises OnDataUnlocked as well, so listeners must ask the item for its state. The
    // flag is stored before either event, so a listener that sets the same value again returns
    // here at once.
    if (!m_Unlocked || m_Unlocked->Value() == _Unlocked)
        return;
    m_Unlocked->SetValue(_Unlocked);
    if (_Unlocked)
        SetNovelty(true);
    OnDataUnlocked.Invoke(*this);
}

float UnlockableData::Progress() const
{
    return m_UnlockingProgression ? m_UnlockingProgression->Value() : 0.0f;
}

void UnlockableData::SetProgress(float _Progress)
{
    if (!m_UnlockingProgression)
        return;
    // The tracker sets the progress of every bought item to the balance at each scene start: the same
    // value again, once stored, is no change worth a write of the save.
    if (m_UnlockingProgression->Value() != _Progress || !SaveManager::Instance().Data().ContainsKey(m_UnlockingProgression->Key()))
        m_UnlockingProgression->SetValue(_Progress);
    // Read back: the stored text is what a restart will see.
    const float stored = m_UnlockingProgression->Value();
    if (m_UnlockingMethod != Method::CURRENCY &&
        stored >= m_UnlockingGoal - std::numeric_limits<float>::denorm_min())
        SetUnlocked(true);
}

bool UnlockableData::Novelty() const
{
    return m_UnlockedNovelty && m_UnlockedNovelty->Value();
}

void UnlockableData::SetNovelty(bool _Novelty)
{
    if (!m_UnlockedNovelty || m_UnlockedNovelty->Value() == _Novelty)
        return;
    m_UnlockedNovelty->SetValue(_Novelty);
    // The event carries no item, so listeners must find out for themselves which one changed.
    OnItemNoveltyChanged.Invoke();
}

void UnlockableData::Buy()
{
    if (m_UnlockingMethod == Method::CURRENCY)
        SetUnlocked(true);
}

bool UnlockableData::Buy(const std::function<bool()>& _Save)
{
    if (m_UnlockingMethod != Method::CURRENCY || !m_Unlocked || m_Unlocked->Value() || !m_UnlockedNovelty)
        return false;
    const bool wasNew = m_UnlockedNovelty->Value();
    m_Unlocked->SetValue(true);
    m_UnlockedNovelty->SetValue(true);
    if (!_Save())
    {
        m_Unlocked->SetValue(false);
        m_UnlockedNovelty->SetValue(wasNew);
        return false;
    }
    if (!wasNew)
        OnItemNoveltyChanged.Invoke();
    OnDataUnlocked.Invoke(*this);
    return true;
}

void UnlockableData::ClearProgress()
{
    SetUnlocked(m_UnlockedByDefault);
    // Written straight to the variable: SetProgress would unlock a non-CURRENCY item again if its
    // goal is 0, which Read allows.
    if (m_UnlockingProgression)
        m_UnlockingProgression->SetValue(0.0f);
}

void UnlockableData::EraseAllSaves()
{
    PreferenceStore::DeleteAll();
}
} // namespace Sidestep
