/*
 * Sets up a small pitch and moves its pieces by hand. SetUp creates the map before the ball and
 * runs one frame, after which tests spawn players, place them, hand over the ball and let time
 * pass.
 */
#include "AIFixture.h"

#include "platform/scene/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "simulation/Ball.h"
#include "simulation/MapManager.h"
#include "simulation/PitchData.h"
#include "simulation/Player.h"
#include "simulation/PlayerPrefab.h"

#include <cmath>

namespace Sidestep::Testing
{
void AIFixture::SetUp()
{
    EngineFixture::SetUp();
    GameObject* managers = GameObject::Create("Managers");
    m_Map = managers->AddComponent<MapManager>();
    m_Ball = GameObject::Create("Ball")->AddComponent<Ball>();
    PitchData pitch;
    pitch.m_PitchSizeX = c_PitchSizeX;
    pitch.m_PitchSizeZ = c_PitchSizeZ;
    // The ball takes its pitch size from the same constants the tests can use for their positions.
    m_Ball->Configure(pitch);
    // Placed by hand: no gravity, no rolling.
    m_Ball->GetRigidbody()->SetIsKinematic(true);
    PlaceBall(glm::vec3(0.0f));
    Frames(1);
}

Player* AIFixture::Spawn(Team _Team, const glm::vec3& _Position, const glm::vec3& _Facing)
{
    Player* player = PlayerPrefab::Instantiate("Player", _Position, LookRotation(_Facing));
    player->SetTeam(_Team);
    Frames(1); // files itself in the grid before its first frame
    return player;
}

void AIFixture::Place(Player* _Player, const glm::vec3& _Position, const glm::vec3& _Facing)
{
    _Player->GetTransform().SetPositionAndRotation(_Position, LookRotation(_Facing));
    // Moving the transform alone would leave the grid with the old position until the next update.
    _Player->UpdateMap();
}

void AIFixture::PlaceBall(const glm::vec3& _Position)
{
    // The body is moved along with the transform so that both hold the same position.
    m_Ball->GetTransform().SetPosition(_Position);
    m_Ball->GetRigidbody()->SetPosition(_Position);
}

void AIFixture::GiveBall(Player* _Player) { m_Ball->SetHolder(_Player); }

// Rounds up to whole frames at 60 per second and adds one, so a wait passes its mark: 0.5 seconds
// runs 30 + 1 = 31 frames.
void AIFixture::Wait(float _Seconds) { Frames(static_cast<int>(std::ceil(_Seconds * 60.0f)) + 1); }
} // namespace Sidestep::Testing
