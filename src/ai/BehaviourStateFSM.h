#pragma once
// An AI player's behaviour machine: one behaviour object per BState and the current one.
//
// Behaviours are shared pointers so that re-initialising (new data at a kick-off) can replace every
// entry while the current behaviour, still the old object, lives on until the next frame chooses
// from the new ones.

#include "ai/BehaviourCaracsData.h"
#include "ai/BehaviourMethods.h"
#include "ai/BehaviourState.h"
#include "ai/BState.h"
#include "platform/events/Event.h"
#include "simulation/IRoster.h"
#include "simulation/PlayerTypes.h"

#include <array>
#include <memory>

namespace Sidestep
{
class Player;

class BehaviourStateFSM
{
public:
    BehaviourStateFSM();

    // Indexed by BState. Until Initialize only StandBy has an object.
    std::array<std::shared_ptr<BehaviourState>, c_BStateCount> States;
    Event<BehaviourState*> OnStateChanged;

    // Builds every behaviour afresh for _Player (fresh timers and random draws).
    void Initialize(Player& _Player, const BehaviourCaracsData& _CaracsData, const IRoster* _Roster = nullptr);

    BehaviourState* State() const { return m_CurrentState.get(); }
    BehaviourState* StateFor(BState _State) const { return States[static_cast<size_t>(_State)].get(); }
    // Raises OnStateChanged when _State is a different object from the current one, then stores it.
    // The usual case, the same behaviour again, is answered inline: every AI player asks every frame.
    void SetState(BState _State)
    {
        if (States[static_cast<size_t>(_State)] != m_CurrentState)
            ChangeState(_State);
    }

    // A team's players in creation order, from the roster (or the scene's, without one).
    static BehaviourMethods::PlayerRefs GetPlayersFrom(Team _Team, const IRoster* _Roster);

private:
    void ChangeState(BState _State);

    // A separate StandBy, so that the first behaviour chosen always counts as a change.
    std::shared_ptr<BehaviourState> m_CurrentState;
};
} // namespace Sidestep
