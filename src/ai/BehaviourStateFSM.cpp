/*
 * Fills a table with one behaviour object per state for an AI player and switches the current one.
 * Initialize gathers both teams' players, constructs the behaviours around them and then hands
 * each its allies; it leaves the current behaviour alone. The switch happens at the next SetState,
 * which calls ChangeState when the table's object differs from the current one, even if the state
 * is the same.
 */
#include "ai/BehaviourStateFSM.h"

#include "ai/behaviours/BumpNearestToBall.h"
#include "ai/behaviours/DefendBallHolder.h"
#include "ai/behaviours/DefendTouchDown.h"
#include "ai/behaviours/DodgeNearestToSelf.h"
#include "ai/behaviours/OrbitBallHolder.h"
#include "ai/behaviours/PredictRushBallHolder.h"
#include "ai/behaviours/StandBy.h"
#include "ai/behaviours/StraightToBall.h"
#include "ai/behaviours/StraightToTouchdown.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "simulation/Player.h"

namespace Sidestep
{
BehaviourStateFSM::BehaviourStateFSM()
{
    // Initialize does not replace this entry; it only gives it the new allies. A player already
    // standing by on this object therefore sees no change after a new Initialize.
    States[static_cast<size_t>(BState::StandBy)] = std::make_shared<StandBy>();
    m_CurrentState = std::make_shared<StandBy>();
}

BehaviourMethods::PlayerRefs BehaviourStateFSM::GetPlayersFrom(Team _Team, const IRoster* _Roster)
{
    BehaviourMethods::PlayerRefs players;
    if (_Roster)
    {
        for (Player* player : _Roster->GetPlayersFrom(_Team))
            players.emplace_back(player);
        // A roster's answer is final even when it lists nobody for the team; the scene is searched
        // only when there is no roster.
        return players;
    }
    // Players built without a roster (tools, tests): the scene's, in creation order, which is the
    // order the manager would give.
    if (!Engine::HasCurrent())
        return players;
    for (Player* player : Scene::Current().FindObjectsOfType<Player>())
        if (player->GetTeam() == _Team)
            players.emplace_back(player);
    return players;
}

void BehaviourStateFSM::Initialize(Player& _Player, const BehaviourCaracsData& _CaracsData, const IRoster* _Roster)
{
    // Snapshots taken now: players added later are not seen until the next Initialize.
    const Team team = _Player.GetTeam();
    BehaviourMethods::PlayerRefs allies = GetPlayersFrom(team, _Roster);
    BehaviourMethods::PlayerRefs opponents = GetPlayersFrom(team == Team::A ? Team::B : Team::A, _Roster);

    // Built in this order: it is the order of their random draws.
    auto set = [this](BState _State, std::shared_ptr<BehaviourState> _Behaviour) { States[static_cast<size_t>(_State)] = std::move(_Behaviour); };
    set(BState::BumpNearestToBall, std::make_shared<BumpNearestToBall>(_Player, opponents, _CaracsData.m_BumpNearestToBall));
    set(BState::PredictRushBallHolder, std::make_shared<PredictRushBallHolder>(_Player, _CaracsData.m_PredictRushBallHolder));
    set(BState::DodgeNearestToSelf, std::make_shared<DodgeNearestToSelf>(_Player, _CaracsData.m_DodgeNearestToSelf));
    set(BState::StraightToBall, std::make_shared<StraightToBall>(_Player, _CaracsData.m_StraightToBall));
    set(BState::StraightToTouchdown, std::make_shared<StraightToTouchdown>(_Player));
    set(BState::DefendTouchDown, std::make_shared<DefendTouchDown>(_Player, _CaracsData.m_DefendTouchDown));
    set(BState::DefendBallHolder, std::make_shared<DefendBallHolder>(_Player, _CaracsData.m_DefendBallHolder, opponents));
    set(BState::OrbitingBallHolder, std::make_shared<OrbitBallHolder>(_Player, opponents));

    // Every slot is dereferenced unchecked, so a value added to BState needs its object set above
    // or this loop hits a null pointer. Each behaviour receives its own copy of the list.
    for (const std::shared_ptr<BehaviourState>& behaviour : States)
        behaviour->SetAllyPlayers(allies);
}

void BehaviourStateFSM::ChangeState(BState _State)
{
    const std::shared_ptr<BehaviourState>& next = States[static_cast<size_t>(_State)];
    // Before Initialize most slots are null, which SetState sees as different from the current
    // object. Stopping here keeps the current behaviour, so State() never becomes null.
    if (!next || next == m_CurrentState)
        return;
    // Listeners run before the switch: they receive the new behaviour while State() still returns
    // the previous one.
    OnStateChanged.Invoke(next.get());
    m_CurrentState = next;
}
} // namespace Sidestep
