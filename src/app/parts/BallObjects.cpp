#include "app/parts/SceneParts.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "simulation/Ball.h"
#include "simulation/BallLink.h"
#include "simulation/PitchConstants.h"
#include "simulation/PitchData.h"
#include "simulation/PitchLayers.h"
#include "simulation/PitchLimit.h"
#include "simulation/PlayerSpheres.h"
#include "simulation/TouchDownArea.h"

namespace Sidestep::SceneParts
{
namespace
{
// Deep enough that nothing thrown at it passes through in one step.
constexpr float c_GroundThickness = 40.0f;

void AddGround()
{
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(PitchLayers::c_Pitch);
    ground->GetTransform().SetPosition({0.0f, -c_GroundThickness / 2.0f, 0.0f});
    // Wider than the walls: a ragdoll thrown over them still lands.
    BoxCollider* shape = ground->AddComponent<BoxCollider>();
    shape->SetSize({3.0f * Constants::Pitch::c_Width, c_GroundThickness, 3.0f * Constants::Pitch::c_Lenght});
    shape->SetIsStatic(true);

    // Level with the top of the box; endless, so a ragdoll thrown over the walls still lands.
    GameObject* ragdollGround = GameObject::Create("RagDollGround");
    ragdollGround->SetLayer(PitchLayers::c_RagDollGround);
    ragdollGround->AddComponent<PlaneCollider>()->SetIsStatic(true);
}

// The end zone of _Team runs from its touchdown line to the end wall.
void AddTouchDownArea(Team _Team, const PitchData& _Pitch)
{
    GameObject* area = GameObject::Create(_Team == Team::A ? "TouchDownArea A" : "TouchDownArea B");
    const float halfLength = Constants::Pitch::c_Lenght / 2.0f;
    const float depth = halfLength - _Pitch.m_TouchDownPositionZ;
    const float side = _Team == Team::A ? -1.0f : 1.0f; // team A defends the -z end
    area->GetTransform().SetPosition({0.0f, 0.0f, side * (_Pitch.m_TouchDownPositionZ + depth / 2.0f)});
    BoxCollider* volume = area->AddComponent<BoxCollider>();
    volume->SetSize({Constants::Pitch::c_Width, Constants::Pitch::c_Height, depth});
    volume->SetIsStatic(true);
    area->AddComponent<TouchDownArea>()->SetTeam(_Team);
}
} // namespace

void AddBallObjects()
{
    // A bad or missing file is reported by Resources, and the data check refuses to play; the defaults
    // keep the scene whole until then.
    const PitchData pitch = Resources::LoadRequired<PitchData>(PitchData::c_Path).m_Data;
    PitchLayers::Apply();
    Physics::SetGravity(pitch.m_Gravity);

    AddGround();
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform().SetPosition(Ball::c_KickOffSpot);
    Ball* answers = ball->AddComponent<Ball>();
    answers->Configure(pitch);
    // The players ask the ball who holds it through the link.
    ball->AddComponent<BallLink>()->Connect(*answers);
    ball->AddComponent<PlayerSpheres>();
    GameObject::Create("PitchLimit")->AddComponent<PitchLimit>();
    AddTouchDownArea(Team::A, pitch);
    AddTouchDownArea(Team::B, pitch);
}
} // namespace Sidestep::SceneParts
