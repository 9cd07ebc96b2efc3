#include "simulation/Ball.h"

#include "core/FSMManager.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "simulation/PitchLayers.h"
#include "simulation/Player.h"

#include <glm/geometric.hpp>

namespace Sidestep
{
namespace
{
glm::vec3 NormalizedOrZero(const glm::vec3& _Vector)
{
    const float length = glm::length(_Vector);
    return length > 0.00001f ? _Vector / length : glm::vec3(0.0f);
}
} // namespace

void Ball::Awake()
{
    m_PitchLength = 2.0f * m_PitchSizeZ;
    m_FsmManager = FSMManager::Optional();
    if (FSMManager* fsm = m_FsmManager.Get())
        m_PhaseHandle = fsm->onGamePhaseChanged.Add([this](GamePhase _Phase) { OnGamePhaseChanged(_Phase); });

    // The ball brings its own body when the scene gives it none.
    m_Collider = GetComponent<SphereCollider>();
    if (!m_Collider)
        m_Collider = GetGameObject().AddComponent<SphereCollider>();
    m_Rigidbody = GetComponent<Rigidbody>();
    if (!m_Rigidbody)
        m_Rigidbody = GetGameObject().AddComponent<Rigidbody>();
    // Moved by hand at every kick-off and every frame it is carried: it must never fall asleep.
    m_Rigidbody->SetSleepingAllowed(false);
    PitchLayers::Apply();
    GetGameObject().SetLayer(PitchLayers::c_Ball);
}

void Ball::Configure(const PitchData& _Data)
{
    m_PitchSizeX = _Data.m_PitchSizeX;
    m_PitchSizeZ = _Data.m_PitchSizeZ;
    m_TouchDownPositionZ = _Data.m_TouchDownPositionZ;
    m_PitchLength = 2.0f * m_PitchSizeZ;
    if (SphereCollider* collider = m_Collider.Get())
        collider->SetRadius(_Data.m_BallRadius);
    if (Rigidbody* body = m_Rigidbody.Get())
    {
        body->SetMass(_Data.m_BallMass);
        body->SetDrag(_Data.m_BallDrag);
        body->SetAngularDrag(_Data.m_BallAngularDrag);
    }
}

void Ball::OnDestroySpecific()
{
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
}

void Ball::SetHolder(Player* _Holder)
{
    Player* previous = Holder();
    if (_Holder == previous)
        return;
    m_Holder = _Holder;
    m_Team = _Holder ? _Holder->GetTeam() : Team::None;
    ApplyLayer();
    HoldStill(_Holder != nullptr);
    OnBallHolderChange.Invoke(_Holder, previous, BallYardPosition());
}

void Ball::CheckDropBall(Player* _Player)
{
    if (Player* holder = Holder(); holder && holder == _Player)
        SetHolder(nullptr);
}

void Ball::ApplyLayer() { GetGameObject().SetLayer(m_Holder ? PitchLayers::c_CarriedBall : PitchLayers::c_Ball); }

void Ball::HoldStill(bool _Held)
{
    Rigidbody* body = m_Rigidbody.Get();
    if (!body || _Held == m_HeldStill)
        return;
    m_HeldStill = _Held;
    body->SetIsKinematic(_Held);
}

void Ball::Reset()
{
    Rigidbody* body = m_Rigidbody.Get();
    if (body)
    {
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetVelocity(glm::vec3(0.0f));
    }
    Transform& transform = GetTransform();
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The trail is off while the ball jumps, or it would draw a line across the pitch.
    OnTrailEnable.Invoke(false);
    transform.SetPosition(c_KickOffSpot);
    m_IsTouchDown = false;
    OnTrailEnable.Invoke(true);
    SetHolder(nullptr);
    ApplyLayer();
}

float Ball::BallPitchPosition() const { return GetTransform().Position().z + m_PitchSizeZ; }

float Ball::BallYardPosition() const { return BallPitchPosition() * 100.0f / m_PitchLength; }

void Ball::Update()
{
    CheckPitchLimit();
    CheckTouchDown();
    FollowHolder();
}

void Ball::CheckPitchLimit()
{
    Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    const bool out = position.x > m_PitchSizeX || position.x < -m_PitchSizeX || position.z > m_PitchSizeZ || position.z < -m_PitchSizeZ;
    if (!out)
        return;
    if (Player* holder = Holder())
    {
        SetHolder(nullptr);
        holder->SetState(MoveState::Idle);
    }
    // Back towards the centre spot (through the full 3D position, height included), rolling on.
    const glm::vec3 towardsCentre = NormalizedOrZero(position) * -c_PullBackDistance;
    transform.Translate(towardsCentre);
    if (Rigidbody* body = m_Rigidbody.Get())
        body->SetVelocity(towardsCentre);
}

bool Ball::IsMatchInPlay() const
{
    // Play and golden-goal overtime both run in KICKOFF. Behind the pause screens (end of time, the
    // break, the extra-time offer) the game still runs at a crawl and a carrier may walk on over the
    // line: such a run must not score, or a series can end behind a screen with matches never played.
    const FSMManager* fsm = m_FsmManager.Get();
    return !fsm || fsm->currentPhase() == GamePhase::KICKOFF;
}

void Ball::CheckTouchDown()
{
    Player* holder = Holder();
    if (!holder || m_IsTouchDown || !IsMatchInPlay())
        return;
    const float z = GetTransform().Position().z;
    if (z > m_TouchDownPositionZ && holder->GetTeam() == Team::A)
    {
        m_IsTouchDown = true;
        OnTouchDown.Invoke(Team::A, holder);
    }
    if (z < -m_TouchDownPositionZ && holder->GetTeam() == Team::B)
    {
        m_IsTouchDown = true;
        OnTouchDown.Invoke(Team::B, holder);
    }
}

void Ball::FollowHolder()
{
    Player* holder = Holder();
    if (!holder)
    {
        // A holder destroyed while carrying leaves a free ball.
        ApplyLayer();
        HoldStill(false);
        return;
    }
    // Turned like the anchor too, so the ball points the way its carrier runs.
    const GameObject* anchor = holder->BallPosition();
    const Transform& carriedBy = anchor ? anchor->GetTransform() : holder->GetTransform();
    GetTransform().SetPositionAndRotation(carriedBy.Position(), carriedBy.Rotation());
    // Carried, the ball has no motion of its own: dropped, it falls from the anchor.
    if (Rigidbody* body = m_Rigidbody.Get())
    {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void Ball::OnCollisionEnter(const Collision& _Collision)
{
    Player* player = _Collision.m_GameObject ? _Collision.m_GameObject->GetComponent<Player>() : nullptr;
    if (!player || Holder())
        return;
    const MoveState state = player->State();
    if (state == MoveState::Ragdoll || state == MoveState::Bumped)
        return;
    SetHolder(player);
    player->SetState(MoveState::BallHolder);
}

void Ball::OnGamePhaseChanged(GamePhase _Phase)
{
    GetGameObject().SetActive(_Phase != GamePhase::MAIN_MENU);
    Rigidbody* body = m_Rigidbody.Get();
    if (body)
        body->SetIsKinematic(m_HeldStill);
    switch (_Phase)
    {
    case GamePhase::MAIN_MENU:
    case GamePhase::KICKOFF:
    case GamePhase::SUCCESS:
    case GamePhase::FAILURE:
        Reset();
        break;
    case GamePhase::SHOP:
        Reset();
        // Shown still on its stand in the shop.
        GetTransform().SetPosition(c_ShopSpot);
        if (body)
            body->SetIsKinematic(true);
        break;
    case GamePhase::GAME:
    case GamePhase::TOUCHDOWN:
    case GamePhase::OVERTIME:
    case GamePhase::EXTRATIME:
    case GamePhase::ENDTIME:
    case GamePhase::GAME_MODE_BREAK:
        break;
    }
}
} // namespace Sidestep
