#pragma once
// Base of every cosmetic item: the play condition that unlocks it, read from its authored file, and three
// values of its own in the save record (unlocked, progress toward the goal, new to the user).
//
// Items are shared for the whole process (see ItemCatalogue); Load() binds the saved values once. Before
// Load every read answers false / 0 and every write is ignored, so an item never half-exists in the record.
//
// Order that listeners rely on: unlocking stores the flag, then marks the item new (raising
// OnItemNoveltyChanged), then raises OnDataUnlocked; a write of the current value raises nothing.

#include "platform/events/Event.h"
#include "platform/resources/FieldReader.h"
#include "progression/EShopCategory.h"
#include "progression/ItemIcon.h"
#include "progression/PersistentVariable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Sidestep
{
class UnlockableData
{
public:
    enum class EUnlockingMethod : int32_t
    {
        TACKLE = 0,
        JUKE = 1,
        DISTANCE = 2,
        INTERCEPTION = 3,
        BALL_POSSESSION = 4,
        SCORE_TOUCHDOWN = 5,
        WIN = 6,
        PLAYED_GAMES = 7,
        REACH_RANK = 8,
        PLAY_DAYS = 9,
        SCORE_OVERTIME_TOUCHDOWN = 10,
        CURRENCY = 11, // bought in the shop; progress is the balance and never unlocks
    };

    enum class EUnlockingTimeframe : int32_t
    {
        LIFETIME = 0, // progress accumulates across matches
        ONE_GAME = 1, // progress of a locked item goes back to 0 at every match result
    };

    static constexpr const char* c_UnlockedKeySuffix = "_u";
    static constexpr const char* c_ProgressKeySuffix = "_p";
    static constexpr const char* c_NoveltyKeySuffix = "_n";

    // Class-wide: any item.
    static inline Event<> OnItemNoveltyChanged;
    static inline Event<UnlockableData&> OnDataUnlocked;

    // Authored.
    std::string m_UnlockDescription;
    float m_UnlockingGoal = 1.0f; // for CURRENCY items, the price
    EUnlockingMethod m_UnlockingMethod = EUnlockingMethod::CURRENCY;
    EUnlockingTimeframe m_UnlockingTimeframe = EUnlockingTimeframe::LIFETIME;
    std::string m_Key; // unique stem of the item's saved keys
    bool m_UnlockedByDefault = false;

    UnlockableData() = default;
    virtual ~UnlockableData() = default;
    // Items have identity (events hand them out by reference): move them into place once, never copy.
    UnlockableData(const UnlockableData&) = delete;
    UnlockableData& operator=(const UnlockableData&) = delete;
    UnlockableData(UnlockableData&&) = default;
    UnlockableData& operator=(UnlockableData&&) = default;

    virtual EShopCategory Category() const = 0;
    virtual void Load();
    // Paints the item's icon; the base paints nothing.
    virtual void Show(ItemIcon& _Icon) const { (void)_Icon; }
    // The authored fields; kinds add theirs after calling the base.
    virtual void Read(FieldReader& _Reader);

    bool IsLoaded() const { return m_Unlocked.has_value(); }

    bool Unlocked() const;
    void SetUnlocked(bool _Unlocked);
    float Progress() const;
    // Reaching the goal unlocks the item, except a CURRENCY item.
    void SetProgress(float _Progress);
    bool Novelty() const;
    void SetNovelty(bool _Novelty);

    // Unlocks a CURRENCY item (the shop has taken the price); any other item is left as it is.
    void Buy();
    // The same, done only if _Save puts it on disk: the flag and the novelty are stored, _Save runs, and
    // the unlock is announced (in the usual order) only when it answers true; otherwise the item is
    // left as it was, unannounced. False when nothing was bought.
    bool Buy(const std::function<bool()>& _Save);
    // Development commands: back to the first-launch state of this item; erase the whole store.
    void ClearProgress();
    static void EraseAllSaves();

    // Forgets the bindings, as a new process would (tests that restart the game).
    void Release();

private:
    mutable std::optional<PersistentVariable<bool>> m_Unlocked;
    mutable std::optional<PersistentVariable<float>> m_UnlockingProgression;
    mutable std::optional<PersistentVariable<bool>> m_UnlockedNovelty;
};

std::string_view ToString(UnlockableData::EUnlockingMethod _Method);
std::string_view ToString(UnlockableData::EUnlockingTimeframe _Timeframe);
} // namespace Sidestep
