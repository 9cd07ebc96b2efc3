#pragma once
// The spine of the game: holds the current phase and tells every listener of each change. The machine
// has no transition table; callers decide the next phase. Its connected phase effects (the publisher's)
// run before the listeners hear a change; it adds the chain from GAME straight on to KICKOFF, and
// CheckCanShow.
//
// ChangePhase may be re-entered from a listener: the phase is read again after the notification, so the
// last requested phase wins and the GAME-to-KICKOFF chain applies to it.

#include "core/GamePhase.h"
#include "core/IPhaseEffects.h"
#include "core/SingletonMB.h"
#include "core/Wiring.h"
#include "platform/events/Event.h"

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

    // Connected by the scene builder; a phase change without it is a wiring fault.
    void ConnectPhaseEffects(IPhaseEffects& _Effects) { m_Effects.Connect(_Effects); }

protected:
    void Start() override;

private:
    Connection<IPhaseEffects> m_Effects;
    GamePhase m_CurrentPhase = GamePhase::MAIN_MENU;
};
} // namespace Sidestep
