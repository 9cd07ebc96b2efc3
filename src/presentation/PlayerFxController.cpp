/*
 * Turns one player's gameplay events into particle, arrow and gauge changes. Initialize builds the
 * objects on its first call, looks up the sibling components, subscribes to those it finds and
 * packs the matching removals into one function, which runs at the next Initialize or on
 * destruction. From then on the handlers do the work: state changes switch the running effects,
 * tackles and dodges can trigger a burst with slowed time, and direction input turns the arrow
 * during kick-off. The gauge fill is one clamped value, fed by the dash when there is one and
 * otherwise by direction input.
 */
#include "presentation/PlayerFxController.h"

#include "core/FSMManager.h"
#include "core/GamePhase.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "presentation/AnimatorController.h"
#include "presentation/EffectTemplates.h"
#include "presentation/FXManager.h"
#include "services/PublisherServices.h"
#include "simulation/Booster.h"
#include "simulation/CollisionData.h"
#include "simulation/Controller.h"
#include "simulation/Dash.h"
#include "simulation/DodgeDetector.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

#include <algorithm>

namespace Sidestep
{
namespace
{
constexpr float c_BoostSlowTime = 0.1f;

// Adds one box-shaped part, placed and scaled in the parent's axes. The small z scale the callers
// pass makes it a thin plate, which lies flat once the parent is pitched by 90 degrees. One static
// mesh serves the parts of every player, so only transform and material differ.
GameObject* Flat(const char* _Name, GameObject* _Parent, const std::shared_ptr<Material>& _Material, const glm::vec3& _Position,
                 const glm::vec3& _Scale, float _RollDegrees = 0.0f)
{
    static const std::shared_ptr<Mesh> s_Box = MeshBuilder::Box();
    GameObject* part = GameObject::Create(_Name, &_Parent->GetTransform());
    part->GetTransform().SetLocalPosition(_Position);
    part->GetTransform().SetLocalScale(_Scale);
    if (_RollDegrees != 0.0f)
        part->GetTransform().SetLocalRotation(EulerToQuat({0.0f, 0.0f, _RollDegrees}));
    part->AddComponent<MeshRenderer>(s_Box, _Material)->SetCastShadows(false);
    return part;
}
} // namespace

void PlayerFxController::Build()
{
    // A live running effect marks the whole set as built, so repeated Initialize calls reuse the
    // objects instead of adding a second set under the player.
    if (m_FxRunning)
        return;
    GameObject& player = GetGameObject();
    m_FxRunning = EffectTemplates::RunningDust(player);
    m_FxSprinting = EffectTemplates::SprintStreaks(player);
    m_FxOverSpeed = EffectTemplates::OverSpeedGlow(player);
    m_FxBoosting = EffectTemplates::BoostBurst(player);

    // The arrow is drawn upright in its own xy plane pointing along +y; the orientation rule below
    // lays it flat along the desired direction.
    auto arrowPaint = Material::Create("DirectionArrow", {1.0f, 0.95f, 0.35f, 0.85f});
    arrowPaint->SetUnlit(true);
    arrowPaint->SetBlend(BlendMode::Alpha);
    GameObject* arrow = GameObject::Create("DirectionArrow", &player.GetTransform());
    arrow->GetTransform().SetLocalPosition({0.0f, 0.4f, 0.0f});
    arrow->GetTransform().SetLocalRotation(EulerToQuat({90.0f, 0.0f, 0.0f}));
    arrow->SetActive(false);
    // With a box of unit size the shaft covers y 8 to 22. The head is a 6 by 6 square rolled by 45
    // degrees around y 22, so its upper corner forms the tip at about 26.2.
    Flat("Shaft", arrow, arrowPaint, {0.0f, 15.0f, 0.0f}, {2.4f, 14.0f, 0.1f});
    Flat("Head", arrow, arrowPaint, {0.0f, 22.0f, 0.0f}, {6.0f, 6.0f, 0.1f}, 45.0f);
    m_DirectionArrow = arrow;

    // The dash gauge lies on the grass behind the runner: a dark slot and a bright bar growing in it.
    auto slotPaint = Material::Create("DashGaugeSlot", {0.05f, 0.05f, 0.08f, 0.6f});
    slotPaint->SetUnlit(true);
    slotPaint->SetBlend(BlendMode::Alpha);
    auto fillPaint = Material::Create("DashGaugeFill", {0.35f, 0.90f, 1.0f, 0.95f});
    fillPaint->SetUnlit(true);
    fillPaint->SetBlend(BlendMode::Alpha);
    GameObject* gauge = GameObject::Create("DashGauge", &player.GetTransform());
    gauge->GetTransform().SetLocalPosition({0.0f, 0.35f, -9.0f});
    gauge->GetTransform().SetLocalRotation(EulerToQuat({90.0f, 0.0f, 0.0f}));
    Flat("Slot", gauge, slotPaint, {0.0f, 0.0f, 0.0f}, {12.0f, 1.8f, 0.1f});
    GameObject* fillPivot = GameObject::Create("Fill", &gauge->GetTransform());
    // The pivot is the left end of the bar, and the bar sits half a unit to its right, so scaling
    // the pivot in x grows the bar from that end only. At the full width of 11.2 it runs from -5.6
    // to 5.6, inside the slot's -6 to 6. The gauge's 90-degree pitch turns the small negative z
    // into a lift above the slot.
    fillPivot->GetTransform().SetLocalPosition({-5.6f, 0.0f, -0.05f});
    Flat("Bar", fillPivot, fillPaint, {0.5f, 0.0f, 0.0f}, {1.0f, 1.2f, 0.1f});
    m_DashJaugeFill = fillPivot;
    m_DashJauge = gauge;
    m_DashJaugeAnimator = gauge->AddComponent<Animator>(AnimationSet::Load("DashGauge"));
    // Real time keeps the gauge's animation at its normal pace while the game's clock is slowed.
    m_DashJaugeAnimator->SetUnscaledTime(true);
    DashJaugeDisplay(0.0f);
}

void PlayerFxController::Unsubscribe()
{
    // The stored function is empty before the first Initialize and after each removal, so calling
    // this again does nothing.
    if (m_Unsubscribe)
        m_Unsubscribe();
    m_Unsubscribe = nullptr;
}

void PlayerFxController::OnDestroy() { Unsubscribe(); }

void PlayerFxController::Initialize(const BoosterData& _BumpBooster, const BoosterData& _DodgeBooster)
{
    // Must come first: the gauge, arrow and over-speed steps further down act on the objects it
    // makes.
    Build();
    m_BumpBoosterData = _BumpBooster;
    m_DodgeBoosterData = _DodgeBooster;
    m_Player = GetComponent<Player>();
    m_PhysicBody = GetComponent<PhysicBody>();
    m_DodgeDetector = GetComponent<DodgeDetector>();
    m_InputController = GetComponent<Controller>();
    m_AnimatorController = GetComponent<AnimatorController>();
    m_FsmManager = &FSMManager::Required();
    m_FxManager = &FXManager::Required();

    // Initialising again must not double every effect: the previous subscriptions go first.
    Unsubscribe();
    std::vector<std::function<void()>> removers;
    if (Player* player = m_Player.Get())
    {
        const EventHandle handle = player->OnStateChange.Add([this](MoveState _State) { OnStateChanged(_State); });
        // Each remover tests a Ref instead of keeping a raw pointer, so a component destroyed
        // before this one is skipped.
        removers.push_back([ref = m_Player, handle] {
            if (ref)
                ref->OnStateChange.Remove(handle);
        });
    }
    if (DodgeDetector* detector = m_DodgeDetector.Get())
    {
        const EventHandle handle = detector->OnDodge.Add([this](Player* _Dodger) { OnDodge(_Dodger); });
        removers.push_back([ref = m_DodgeDetector, handle] {
            if (ref)
                ref->OnDodge.Remove(handle);
        });
    }
    if (PhysicBody* body = m_PhysicBody.Get())
    {
        const EventHandle contact = body->OnCollisionAnyDirection.Add([this](const CollisionData& _Data) { OnCollisionFromAnyDirection(_Data); });
        const EventHandle tackle =
            body->OnTackleResult.Add([this](const CollisionData& _Data, TackleResult _Result) { OnTackleResult(_Data, _Result); });
        removers.push_back([ref = m_PhysicBody, contact, tackle] {
            if (ref)
            {
                ref->OnCollisionAnyDirection.Remove(contact);
                ref->OnTackleResult.Remove(tackle);
            }
        });
    }
    if (Controller* controller = m_InputController.Get())
    {
        const EventHandle direction = controller->OnDirectionReceived.Add([this](glm::vec2 _Direction) { OnDirectionReceived(_Direction); });
        const EventHandle up = controller->OnInputUp.Add([this](glm::vec2 _Position) { OnInputUp(_Position); });
        removers.push_back([ref = m_InputController, direction, up] {
            if (ref)
            {
                ref->OnDirectionReceived.Remove(direction);
                ref->OnInputUp.Remove(up);
            }
        });
    }
    if (AnimatorController* animator = m_AnimatorController.Get())
    {
        const EventHandle handle = animator->OnOverSpeed.Add([this](bool _Over) { OnOverSpeed(_Over); });
        removers.push_back([ref = m_AnimatorController, handle] {
            if (ref)
                ref->OnOverSpeed.Remove(handle);
        });
    }
    // The dash drives the gauge when the runner has one (created by the move system's Initialize).
    m_DashDrivesGauge = false;
    MoveSystem* moveSystem = GetComponent<MoveSystem>();
    if (Dash* dash = moveSystem ? moveSystem->GetDash() : nullptr)
    {
        m_DashDrivesGauge = true;
        const EventHandle shown = dash->OnProgressShown.Add([this](float _Fill) { DashJaugeDisplay(_Fill); });
        const EventHandle ready = dash->OnReady.Add([this] { DashReadyAnimation(); });
        removers.push_back([ref = Ref<MoveSystem>(moveSystem), dash, shown, ready] {
            // The dash itself is a raw pointer. It is used only while the move system still
            // reports the same one; after a replacement the removal is skipped and the old pointer
            // is not followed.
            if (ref && ref->GetDash() == dash)
            {
                dash->OnProgressShown.Remove(shown);
                dash->OnReady.Remove(ready);
            }
        });
        // Shows the progress the dash already has instead of waiting for its next event.
        DashJaugeDisplay(dash->DashProgress());
    }
    // The list is moved into the stored function because it has to outlive this call.
    m_Unsubscribe = [removers = std::move(removers)] {
        for (const auto& remove : removers)
            remove();
    };

    // Read on every call, so a runner initialised again with another player type gains or loses
    // the arrow and the gauge.
    const bool human = m_Player && m_Player->GetPlayerType() == PlayerType::Human;
    if (GameObject* arrow = m_DirectionArrow.Get())
        arrow->SetActive(human);
    if (GameObject* gauge = m_DashJauge.Get())
        gauge->SetActive(human);
    if (ParticleSystem* overSpeed = m_FxOverSpeed.Get())
    {
        // OnOverSpeed compares against the active flag, so the effect has to start switched off,
        // with no particles left from before.
        overSpeed->StopAndClear();
        overSpeed->GetGameObject().SetActive(false);
    }
}

void PlayerFxController::SetPlaying(ParticleSystem* _System, bool _Playing)
{
    // A missing effect is ignored, which lets the handlers pass their references without testing
    // them.
    if (!_System)
        return;
    if (_Playing)
        _System->Play();
    else
        _System->Stop();
}

void PlayerFxController::OnStateChanged(MoveState _State)
{
    // The event comes before the new state is stored: the player still reports the old one.
    const Player* player = m_Player.Get();
    // A repeated event for the state already held is dropped, so the effects are not told to play
    // again.
    if (!player || player->State() == _State)
        return;
    switch (_State)
    {
    case MoveState::Run:
        SetPlaying(m_FxRunning.Get(), true);
        SetPlaying(m_FxSprinting.Get(), false);
        break;
    // Carrying the ball counts as sprinting here: dust and streaks both play.
    case MoveState::Sprint:
    case MoveState::BallHolder:
        SetPlaying(m_FxRunning.Get(), true);
        SetPlaying(m_FxSprinting.Get(), true);
        break;
    case MoveState::Ragdoll:
    case MoveState::Bumped:
        SetPlaying(m_FxRunning.Get(), false);
        SetPlaying(m_FxSprinting.Get(), false);
        break;
    case MoveState::Idle:
    case MoveState::Unassigned: break; // the effects keep their last setting
    }
}

void PlayerFxController::OnOverSpeed(bool _IsOverSpeed)
{
    const Player* player = m_Player.Get();
    ParticleSystem* overSpeed = m_FxOverSpeed.Get();
    if (!player || player->GetPlayerType() != PlayerType::Human || !overSpeed)
        return;
    // The active flag remembers the last value, so repeated events with the same answer do not
    // restart the particles.
    if (overSpeed->GetGameObject().ActiveSelf() == _IsOverSpeed)
        return;
    overSpeed->GetGameObject().SetActive(_IsOverSpeed);
    SetPlaying(overSpeed, _IsOverSpeed);
}

void PlayerFxController::OnDirectionReceived(glm::vec2 _Direction)
{
    const Player* player = m_Player.Get();
    // Outside kick-off, direction input moves neither the arrow nor the gauge.
    if (!player || player->GetPlayerType() != PlayerType::Human || !m_FsmManager || m_FsmManager->currentPhase() != GamePhase::KICKOFF)
        return;
    if (GameObject* arrow = m_DirectionArrow.Get())
    {
        arrow->SetActive(true);
        // The body's desired direction is the one the move system took from this same event; when it
        // has not taken it yet this frame the event's own direction says the same.
        const PhysicBody* body = m_PhysicBody.Get();
        glm::vec3 desired = body ? body->DesiredDirection() : glm::vec3(0.0f);
        if (glm::length(desired) <= 0.00001f)
            desired = glm::vec3(_Direction.x, 0.0f, _Direction.y);
        // A zero vector has no direction to look along, hence the length test. The right-hand
        // rotation applies first and takes the arrow's +y to +z; the look rotation then takes +z
        // to the desired direction. For a desired (1, 0, 0) the tip ends up along +x. The rotation
        // is set in world space, so the runner's own facing does not add to it.
        if (glm::length(desired) > 0.00001f)
            arrow->GetTransform().SetRotation(LookRotation(desired, glm::vec3(0.0f, 1.0f, 0.0f)) * EulerToQuat({90.0f, 0.0f, 0.0f}));
    }
    // With a dash, the dash shows its own progress right after this handler would have added to it.
    if (!m_DashDrivesGauge)
        DashJaugeDisplay(m_DashFill + Time::DeltaTime());
}

void PlayerFxController::OnInputUp(glm::vec2 _ScreenPosition)
{
    // There is no phase test, so lifting the input hides the arrow even if kick-off has ended
    // since it was shown.
    if (GameObject* arrow = m_DirectionArrow.Get())
        arrow->SetActive(false);
}

void PlayerFxController::PlayBoost()
{
    if (ParticleSystem* boost = m_FxBoosting.Get())
    {
        // Clearing first makes a burst that is still in the air start over from its beginning.
        boost->StopAndClear();
        boost->Play();
    }
    if (FXManager* fx = m_FxManager.Get())
        fx->SlowTime(c_BoostSlowTime);
}

void PlayerFxController::OnTackleResult(const CollisionData& _CollisionData, TackleResult _Result)
{
    // The booster data is the copy taken at the last Initialize; a tackle that does not succeed
    // gives no burst.
    if (_Result == TackleResult::Success && m_BumpBoosterData.m_IsBoostActive && PublisherServices::IsCohort(Cohorts::c_WithBumpBoost))
        PlayBoost();
}

void PlayerFxController::OnDodge(Player* _Dodger)
{
    if (!m_DodgeBoosterData.m_IsBoostActive)
        return;
    // The two routes exclude each other, so one dodge gives at most one burst even for a user in
    // both cohorts. Both need the active dodge booster tested above.
    if (PublisherServices::IsCohort(Cohorts::c_WithDodgeBoost))
        PlayBoost();
    // The user's runner beating a tackler shows the burst his booster gives him (the slow motion
    // that comes with it is for the user alone: AI carriers burst unseen).
    else if (_Dodger && _Dodger->IsHuman() && m_DodgeDetector && m_DodgeDetector->BeatenOpponentsOnly() && Booster::IsJukeBurstCohort())
        PlayBoost();
}

void PlayerFxController::OnCollisionFromAnyDirection(const CollisionData& _CollisionData)
{
    const glm::vec3 position = GetTransform().Position();
    // A custom effect replaces the default one. Either is placed at the player's own position, not
    // at a point from the collision data.
    if (m_FxCollision)
        m_FxCollision(position);
    else
        EffectTemplates::Impact(position);
}

void PlayerFxController::DashJaugeDisplay(float _FillAmount)
{
    // The clamped value is stored because OnDirectionReceived adds to it. A fill of 0.5 gives a
    // width of 5.6, and the 0.001 floor keeps an empty bar from having a zero scale, which could
    // not be inverted.
    m_DashFill = std::clamp(_FillAmount, 0.0f, 1.0f);
    if (GameObject* fill = m_DashJaugeFill.Get())
        fill->GetTransform().SetLocalScale({std::max(m_DashFill * 11.2f, 0.001f), 1.0f, 1.0f});
}

void PlayerFxController::DashReadyAnimation()
{
    // The reference is empty until Build has made the gauge, and the call then does nothing.
    if (Animator* animator = m_DashJaugeAnimator.Get())
        animator->Replay("IsReady");
}
} // namespace Sidestep
