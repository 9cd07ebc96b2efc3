/*
 * Builds the small world the simulation tests run in and plays the part of the ball. SetUp creates
 * the managers and connects the fixture to BallLink, so questions about the holder are answered
 * from m_Holder. Spawn then adds fully wired players, and the remaining helpers steer, place or
 * hand them the ball.
 */
#include "SimulationFixture.h"

#include "core/FSMManager.h"
#include "platform/scene/GameObject.h"
#include "simulation/BallLink.h"
#include "simulation/MapManager.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/PlayerPrefab.h"
#include "simulation/ShockWaveEvents.h"

namespace Sidestep::Testing
{
void SimulationFixture::SetUp()
{
    EngineFixture::SetUp();
    GameObject* managers = GameObject::Create("Managers");
    m_Fsm = managers->AddComponent<FSMManager>();
    m_Map = managers->AddComponent<MapManager>();
    m_Wiring.ConnectPhases(*m_Fsm);
    managers->AddComponent<BallLink>()->Connect(*this);
    managers->AddComponent<ShockWaveEvents>();
    Frames(1); // the phase machine enters MAIN_MENU in its first frame
}

bool SimulationFixture::IsBallHolder(const Player& _Player) const { return m_Holder.Get() == &_Player; }

void SimulationFixture::CheckDropBall(Player& _Player)
{
    // A drop by a player who does not hold the ball leaves the real holder alone.
    if (m_Holder.Get() == &_Player)
        m_Holder.Reset();
}

void SimulationFixture::SetHolder(Player& _Player) { m_Holder = &_Player; }

void SimulationFixture::TearDown()
{
    EngineFixture::TearDown();
}

// Each call advances the whole simulation by one frame, so players spawned earlier and already
// steering move a step while later ones are added.
Player* SimulationFixture::Spawn(Team _Team, PlayerType _Type, const glm::vec3& _Position, const glm::vec3& _Facing)
{
    Player* player = PlayerPrefab::Instantiate("Player", _Position, LookRotation(_Facing));
    player->SetTeam(_Team);
    player->SetPlayerType(_Type);
    // The spawn point is an object of its own, so it stays put when the player moves and Respawn
    // can return to it.
    GameObject* spawn = GameObject::Create("Spawn");
    spawn->GetTransform().SetPosition(_Position);
    player->SetSpawnPosition(spawn);
    player->GetGameObject().AddComponent<ScriptedController>();
    m_Wiring.ConnectMove(*player->GetMoveSystem());
    player->GetMoveSystem()->Initialize(_Type, m_Character);
    Frames(1); // registers in the grid before its first frame
    return player;
}

PhysicBody& SimulationFixture::Body(Player* _Player) { return *_Player->GetPhysicBody(); }

// Works only for players made by Spawn, which adds the controller; the pointer is not checked.
ScriptedController& SimulationFixture::Steer(Player* _Player) { return *_Player->GetGameObject().GetComponent<ScriptedController>(); }

void SimulationFixture::KickOff() { m_Fsm->ChangePhase(GamePhase::KICKOFF); }

void SimulationFixture::GiveBall(Player* _Player)
{
    // The holder is set before the state, so listeners raised by SetState already find this player
    // holding the ball. A previous holder keeps its state.
    m_Holder = _Player;
    _Player->SetState(MoveState::BallHolder);
}

Player* SimulationFixture::Holder() const { return m_Holder.Get(); }

void SimulationFixture::Place(Player* _Player, const glm::vec3& _Position, const glm::vec3& _Facing)
{
    _Player->GetTransform().SetPositionAndRotation(_Position, LookRotation(_Facing));
    _Player->UpdateMap();
}
} // namespace Sidestep::Testing
