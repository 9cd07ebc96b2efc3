#pragma once
// The spine of the game: holds the current phase and tells every listener of each change. The machine
// has no transition table; callers decide the next phase. It adds the publisher side effects of some
// phases, the chain from GAME straight on to KICKOFF, and CheckCanShow.
//
// ChangePhase may be re-entered from a listener: the phase is read again after the notification, so the
// last requested phase wins and the GAME-to-KICKOFF chain applies to it.

#include "core/GamePhase.h"
#include "core/SingletonMB.h"
#include "platform/events/Event.h"

#include <functional>

namespace Sidestep
{
class FSMManager : public SingletonMB<FSMManager>
{
public:
    Event<GamePhase> onGamePhaseChanged;

    GamePhase currentPhase() const { return m_CurrentPhase; }
    void ChangePhase(GamePhase _GamePhase);
    // True in the menu phases (MAIN_MENU, SHOP): the only phases in which an automatic ad may show.
    bool CheckCanShow() const { return static_cast<int32_t>(m_CurrentPhase) < static_cast<int32_t>(GamePhase::GAME); }

    // Where the end-of-play report finds team A's score and where the match result goes for analytics.
    // The match and analytics managers install these; absent ones are skipped and the change proceeds.
    struct Hooks
    {
        std::function<float()> m_TeamAScore;
        std::function<void(const char* _Result)> m_TrackMatchResult;
    };
    static Hooks& SideEffects();

protected:
    void Start() override;

private:
    void ReportEndOfPlay(bool _Won);

    GamePhase m_CurrentPhase = GamePhase::MAIN_MENU;
};
} // namespace Sidestep
