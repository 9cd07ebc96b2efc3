#include "simulation/MoveSystem.h"

#include "core/FSMManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "services/PublisherServices.h"
#include "simulation/BallLink.h"
#include "simulation/Booster.h"
#include "simulation/Controller.h"
#include "simulation/Dash.h"
#include "simulation/DodgeDetector.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/RagDoll.h"
#include "simulation/RagDollPrefab.h"
#include "simulation/SkinController.h"

#include <algorithm>

namespace Sidestep
{
namespace
{
constexpr float c_DashDuration = 0.2f;
} // namespace

MoveSystem::MoveSystem() : m_RagdollPrefab(&RagDollPrefab::Instantiate) {}
MoveSystem::~MoveSystem() = default;

void MoveSystem::Awake()
{
    // The Player and its PhysicBody are added to the object before the move system.
    m_FsmManager = FSMManager::Optional();
    m_Player = GetComponent<Player>();
    m_PhysicBody = GetComponentInChildren<PhysicBody>(true);
    m_DodgeDetector = GetComponent<DodgeDetector>();
    if (m_Player)
        m_Player->OnStateChange.Add([this](MoveState _State) { OnStateChanged(_State); });
    if (m_PhysicBody)
    {
        m_PhysicBody->OnTackleResult.Add([this](const CollisionData& _Data, TackleResult _Result) { OnTackleResult(_Data, _Result); });
        m_PhysicBody->OnBallInterception.Add([this](const CollisionData& _Data, PlayerType _Type) { OnBallInterception(_Data, _Type); });
        // Raised just before the contact rules, with the other body: which opponent it is tells a new
        // contact from one that goes on.
        m_PhysicBody->OnBodyEnter.Add([this](PhysicBody& _Other, const CollisionData& _Data) {
            if (!_Data.m_IsAllyCollision && m_Player && m_Player->IsHuman() && BeginsContact(_Other, Time::GameTime()))
                OnTackleOpponent.Invoke();
        });
    }
    if (m_DodgeDetector)
        m_DodgeDetector->OnDodge.Add([this](Player* _Dodger) { OnDodge(_Dodger); });
}

void MoveSystem::Initialize(PlayerType _PlayerType, const CharacterData& _CharacterData)
{
    // Without a player or body nothing below runs, OnInitialized included.
    if (!m_Player || !m_PhysicBody)
        return;
    m_StateDuration = _CharacterData.m_StateDurationCaracs;

    // A second Initialize replaces the subscriptions instead of doubling them.
    if (Controller* previous = m_Controller.Get())
    {
        // The handles belong to the previous controller, so they are removed from it before the
        // new lookup overwrites m_Controller and both handles.
        previous->OnDirectionReceived.Remove(m_DirectionHandle);
        previous->OnInputUp.Remove(m_InputUpHandle);
    }
    m_Controller = GetComponent<Controller>();
    if (Controller* controller = m_Controller.Get())
    {
        m_DirectionHandle = controller->OnDirectionReceived.Add([this](glm::vec2 _Direction) { OnDirectionReceived(_Direction); });
        m_InputUpHandle = controller->OnInputUp.Add([this](glm::vec2 _ScreenPos) { OnInputUp(_ScreenPos); });
    }

    // The per-frame selection by speed reads these thresholds (the animator plays what it selects).
    m_StateTransition = _CharacterData.m_StateTransitionCaracs;

    // The body stays put after this until it enters Idle or Reset turns movement back on.
    m_PhysicBody->SetMovementActive(false);
    m_PhysicBody->Initialize(_CharacterData.m_MovementCaracs, _CharacterData.m_BumpCaracs);

    m_DodgeBooster = std::make_unique<Booster>(*m_PhysicBody, _CharacterData.m_DodgeBoosterData.m_Speed, _CharacterData.m_DodgeBoosterData.m_IsBoostActive);
    m_BumpBooster = std::make_unique<Booster>(*m_PhysicBody, _CharacterData.m_BumpBoosterData.m_Speed, _CharacterData.m_BumpBoosterData.m_IsBoostActive);

    // The player's own type decides, not the argument.
    m_Dash.reset();
    // OnInputUp takes the presence of m_Dash as the choice of release behaviour, so the reset
    // above matters: a second Initialize outside the cohort must leave none behind.
    if (PublisherServices::IsCohort(Cohorts::c_DashOnRelease) && m_Player->IsHuman())
        m_Dash = std::make_unique<Dash>(*m_PhysicBody, m_Controller.Get(), c_DashDuration);
    // Last, so that listeners find the boosters, the dash and the thresholds of the new character
    // in place.
    OnInitialized.Invoke(_CharacterData);
}

MoveState MoveSystem::State() const { return m_Player ? m_Player->State() : MoveState::Unassigned; }

void MoveSystem::SetState(MoveState _State)
{
    if (m_Player)
        m_Player->SetState(_State);
}

bool MoveSystem::IsPlaying() const
{
    const FSMManager* fsm = m_FsmManager.Get();
    // The fallback is looked up on each call and not stored, as this method is const. With no
    // manager at all the answer is false, and both steering and state selection stay off.
    if (!fsm)
        fsm = FSMManager::Instance();
    return fsm && fsm->currentPhase() == GamePhase::KICKOFF;
}

void MoveSystem::OnDirectionReceived(glm::vec2 _Direction)
{
    if (!IsPlaying() || !m_PhysicBody)
        return;
    m_PhysicBody->SetDesiredSpeed(m_PhysicBody->MaxSpeed());
    // The screen's y becomes the world's z. The length of the input does not affect the speed,
    // which is always the current maximum, but a longer vector turns the body faster in
    // Physic::Rotate.
    m_PhysicBody->SetDesiredDirection(glm::vec3(_Direction.x, 0.0f, _Direction.y)); // not normalised
}

// Unlike steering, a release is handled in every phase, so a runner can still be stopped once play
// has ended.
void MoveSystem::OnInputUp(glm::vec2)
{
    if (!m_PhysicBody)
        return;
    if (m_AutoRun && m_AutoRun->IsAutoRun())
        return;
    if (m_Dash)
    {
        // The current facing becomes the desired one, which ends any turn in progress, and the
        // runner goes straight on at full speed.
        m_PhysicBody->SetDesiredDirection(m_PhysicBody->Direction());
        m_PhysicBody->SetDesiredSpeed(m_PhysicBody->MaxSpeed());
    }
    else
    {
        // A zero direction leaves the facing as it is, while the zero speed makes the body brake
        // at its deceleration rate.
        m_PhysicBody->SetDesiredDirection(glm::vec3(0.0f));
        m_PhysicBody->SetDesiredSpeed(0.0f);
    }
}

void MoveSystem::OnStateChanged(MoveState _State)
{
    // The work below happens only when the event arrives while the player still reports its old
    // state; a repeat of the current state must not drop the ball or schedule another Reset.
    if (!m_Player || _State == State())
        return;
    if (_State == MoveState::Ragdoll)
    {
        BallLink::CheckDropBall(*m_Player);
        // Before Respawn, because the copy takes its position, rotation, scale and throw from the
        // player as it stands now. If no copy can be made, the respawn and the Reset still follow.
        SetUpRagDoll(*m_Player);
        m_Player->Respawn();
        Invoke("Reset", m_StateDuration.m_RagDollDuration, [this] { Reset(); });
    }
    else if (_State == MoveState::Bumped)
    {
        BallLink::CheckDropBall(*m_Player);
        Invoke("Reset", m_StateDuration.m_BumpDuration, [this] { Reset(); });
    }
}

void MoveSystem::Reset()
{
    // Entering Run does not switch movement on in the body, and Ragdoll switched it off, so
    // without this call the player would run on the spot.
    if (m_PhysicBody)
        m_PhysicBody->SetMovementActive(true);
    SetState(MoveState::Run);
}

void MoveSystem::SetUpRagDoll(Player& _Player)
{
    if (!m_RagdollPrefab)
    {
        Log::Error("MoveSystem: no ragdoll template for " + _Player.GetGameObject().Name());
        return;
    }
    Transform& player = _Player.GetTransform();
    RagDoll* ragdoll = m_RagdollPrefab(player.Position() + glm::vec3(0.0f, c_RagDollHeight, 0.0f), player.Rotation());
    m_RagDoll = ragdoll;
    if (!ragdoll)
        return;
    const SkinController* looks = _Player.GetSkinController();
    SkinController* ragdollLooks = ragdoll->GetSkinController();
    if (looks && ragdollLooks)
        ragdollLooks->ActiveSkin(looks->SkinIndex());
    // Read now: the contact that knocked this player down has not yet given it its new knock-back, so
    // this is the previous one (none yet: straight up).
    const PhysicBody* body = _Player.GetPhysicBody();
    // The throw uses the running speed, not the knock-back strength: at speed 60 with a direction
    // of (0, 1, 0) the copy leaves at (0, 60, 0).
    ragdoll->Initialize(body ? body->Speed() * body->BumpDirection() : glm::vec3(0.0f));
    if (looks && ragdollLooks)
        ragdoll->SetMaterial(looks->GetMaterial());
    ragdoll->GetTransform().SetLocalScale(player.LocalScale() * RagDollPrefab::c_TemplateScale);
}

void MoveSystem::OnDodge(Player*)
{
    if (!m_DodgeBooster)
        return;
    if (PublisherServices::IsCohort(Cohorts::c_DodgeBoost) || PublisherServices::IsCohort(Cohorts::c_AllBoosts))
        m_DodgeBooster->Active();
    // A tackler beaten is the one dodge worth a burst: the carrier draws away instead of being
    // caught from behind a moment later.
    else if (m_DodgeDetector && m_DodgeDetector->BeatenOpponentsOnly() && Booster::IsJukeBurstCohort())
        m_DodgeBooster->Active();
}

void MoveSystem::OnBallInterception(const CollisionData&, PlayerType _InterceptorType)
{
    if (_InterceptorType == PlayerType::Human)
        OnInterceptBall.Invoke(m_Player);
}

bool MoveSystem::BeginsContact(const PhysicBody& _Other, float _Time)
{
    // A pair that stays in touch (two knocked-down players in a slow-motion pause, two idle players
    // face to face) is found again every step, by both bodies: counting each finding made one long
    // contact read as hundreds.
    const float gap = c_ContactGapSteps * Time::FixedDeltaTime() * 1.25f;
    bool touching = false;
    std::erase_if(m_Touching, [&](const Touching& _Entry) {
        const PhysicBody* body = _Entry.m_Body.Get();
        if (!body || _Time - _Entry.m_LastTime > gap || _Time < _Entry.m_LastTime)
            return true;
        touching = touching || body == &_Other;
        return false;
    });
    auto entry = std::find_if(m_Touching.begin(), m_Touching.end(), [&](const Touching& _Entry) { return _Entry.m_Body.Get() == &_Other; });
    if (entry == m_Touching.end())
        m_Touching.push_back({Ref<const PhysicBody>(&_Other), _Time});
    else
        entry->m_LastTime = _Time;
    return !touching;
}

void MoveSystem::OnTackleResult(const CollisionData&, TackleResult _Result)
{
    // Any other result gives neither the event nor the boost. SuccessInterception gives the
    // human's event but no boost, and Success can give both. The boost is not limited to the
    // human.
    if (_Result != TackleResult::SuccessInterception && _Result != TackleResult::Success)
        return;
    if (m_Player && m_Player->IsHuman())
        OnBumpEnemy.Invoke(m_Player);
    if (_Result == TackleResult::Success && m_BumpBooster && !PublisherServices::IsCohort(Cohorts::c_ControlV4))
        m_BumpBooster->Active();
}

MoveState MoveSystem::StateForSpeed(MoveState _Current, bool _IsBallHolder, float _Speed, const StateTransitionData& _Transition)
{
    // The order of the tests is the priority: knocked down, then carrying, then speed. Both
    // thresholds belong to the slower state: with 5 and 60, a speed of 5 is Idle, 60 is Run and 61
    // is Sprint.
    if (_Current == MoveState::Ragdoll || _Current == MoveState::Bumped)
        return _Current;
    if (_IsBallHolder)
        return MoveState::BallHolder;
    if (_Speed <= _Transition.m_IdleSpeed)
        return MoveState::Idle;
    if (_Speed <= _Transition.m_SprintSpeed)
        return MoveState::Run;
    return MoveState::Sprint;
}

void MoveSystem::SelectStateBySpeed()
{
    if (!m_Player || !m_PhysicBody)
        return;
    const MoveState current = m_Player->State();
    if (current == MoveState::Ragdoll || current == MoveState::Bumped)
        return;
    // Through the setter: a BallHolder that no longer holds the ball stays BallHolder until Idle.
    // The same state again is not asked for: a repeat changes nothing for any listener, and this
    // runs for every player every frame.
    if (!m_BallLink)
        m_BallLink = BallLink::Optional();
    const BallLink* link = m_BallLink.Get();
    const bool holder = link && link->Holds(*m_Player);
    const MoveState selected = StateForSpeed(current, holder, m_PhysicBody->Speed(), m_StateTransition);
    if (selected != current)
        SetState(selected);
}

void MoveSystem::Update()
{
    // Outside KICKOFF a player keeps the state it was last given, whatever its speed.
    if (IsPlaying())
        SelectStateBySpeed();
}
} // namespace Sidestep
