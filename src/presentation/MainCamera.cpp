/*
 * Poses a two-level camera rig, a holder on the ground and a pivot under it, from the current game
 * phase. GamePhaseChange sets the pose at once; afterwards FixedUpdate eases the holder after the
 * runner or the ball in the menu and at kickoff, and Update circles the ball in the touchdown and
 * overtime pauses. Awake comes first: it finds the objects, loads the presets and subscribes to
 * phase changes, and OnDestroySpecific ends that subscription. A missing pivot, ball or player
 * skips just the steps that need it.
 */
#include "presentation/MainCamera.h"

#include "core/FSMManager.h"
#include "core/GamePhase.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/Resources.h"
#include "platform/time/Time.h"
#include "simulation/Ball.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Sidestep
{
namespace
{
glm::quat Yaw(float _Degrees) { return EulerToQuat({0.0f, _Degrees, 0.0f}); }
glm::quat Pitch(float _Degrees) { return EulerToQuat({_Degrees, 0.0f, 0.0f}); }
glm::vec3 Ground(const glm::vec3& _Position) { return {_Position.x, 0.0f, _Position.z}; }

// The pause orbit around a scorer. The touchdown banner and the score panel cover the upper middle of
// the screen: a camera near eye height, a little back and level puts the scorer's whole body in the
// lower part of the frame with the stands, not an empty end zone, behind him.
constexpr glm::vec3 c_OrbitLocalPosition{0.0f, 45.0f, -130.0f};
constexpr float c_OrbitPitch = -2.5f;
} // namespace

void MainCamera::Awake()
{
    m_Camera = GetGameObject().GetComponentInChildren<Camera>(true);
    if (GetTransform().ChildCount() > 0)
        m_Pivot = &GetTransform().GetChild(0)->GetGameObject();
    m_FxRankUp = GetGameObject().GetComponentInChildren<ParticleSystem>(true);
    m_Ball = Ball::Optional();
    m_FsmManager = &FSMManager::Required();
    // Overwrites whatever the field held before Awake; a different speed has to be set afterwards.
    m_RotationSpeed = 3.0f;
    // Presets already in the list win; the stored ones are loaded only when it is empty.
    if (m_CameraSettings.empty())
        for (auto& asset : Resources::LoadAll<CameraData>("Cameras").m_Assets)
            m_CameraSettings.push_back(asset.m_Data);
    // Guarantees at least one preset. Without it the clamp below would get an upper bound of -1,
    // under its lower bound of 0, which std::clamp does not allow.
    if (m_CameraSettings.empty())
        m_CameraSettings.push_back(CameraData{});
    if (m_FsmManager)
        m_PhaseHandle = m_FsmManager->onGamePhaseChanged.Add([this](GamePhase _Phase) { GamePhaseChange(_Phase); });
    SetUpBasicSettings(std::clamp(m_CameraIndex, 0, int(m_CameraSettings.size()) - 1));
}

void MainCamera::OnDestroySpecific()
{
    // The handler captured this, so it must go before the camera does. If the phase machine went
    // first, Get gives null and there is nothing to remove.
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
}

Transform* MainCamera::Pivot() const
{
    GameObject* pivot = m_Pivot.Get();
    return pivot ? &pivot->GetTransform() : nullptr;
}

// Without a phase machine the rig counts as being in the menu, so it still follows the runner.
GamePhase MainCamera::Phase() const { return m_FsmManager ? m_FsmManager->currentPhase() : GamePhase::MAIN_MENU; }

void MainCamera::SetCameraIndex(int _Index)
{
    if (_Index < 0 || _Index >= int(m_CameraSettings.size()))
        return;
    SetUpBasicSettings(_Index);
}

// Only stores the preset's values. The holder's yaw and the pivot's rotation reach the rig at the
// next change to KICKOFF; during play LookAhead already eases the pivot towards the new position.
void MainCamera::SetUpBasicSettings(int _CameraIndex)
{
    if (_CameraIndex < 0 || _CameraIndex >= int(m_CameraSettings.size()))
        return;
    m_CameraIndex = _CameraIndex;
    const CameraData& preset = m_CameraSettings[size_t(_CameraIndex)];
    m_BasicLocalPosition = preset.m_Position;
    m_BasicLocalRotation = Pitch(preset.m_VerticalRotation);
    m_BasicLocalHolderRotation = Yaw(preset.m_HorizontalRotation);
    // Replaces any earlier value of the flag: a preset yaw of 30 degrees turns LookAhead off,
    // while 0 or -30 turns it on.
    m_CameraLookDirection = preset.m_HorizontalRotation <= 0.0f;
}

void MainCamera::GamePhaseChange(GamePhase _Gamephase)
{
    Transform& holder = GetTransform();
    Transform* pivot = Pivot();
    // Changes only the height; the pivot keeps the x and z of the pose before.
    const auto setHeight = [pivot](float _Height) {
        if (pivot)
        {
            glm::vec3 local = pivot->LocalPosition();
            local.y = _Height;
            pivot->SetLocalPosition(local);
        }
    };
    switch (_Gamephase)
    {
    case GamePhase::MAIN_MENU:
        holder.SetRotation(Yaw(180.0f));
        setHeight(24.87f);
        if (pivot)
            pivot->SetLocalRotation(Pitch(0.6f));
        break;
    case GamePhase::SHOP:
        holder.SetRotation(Yaw(180.0f));
        holder.SetPosition({0.9f, -1.4f, -411.5f});
        if (pivot)
        {
            pivot->SetLocalPosition({-1.0f, 5.8f, -78.7f});
            pivot->SetLocalRotation(EulerToQuat({21.5f, 2.2f, 0.0f}));
        }
        break;
    case GamePhase::KICKOFF:
        // The holder's position is left alone here: FixedUpdate draws it from where it stands to
        // the play.
        holder.SetRotation(m_BasicLocalHolderRotation);
        if (pivot)
        {
            pivot->SetLocalPosition(m_BasicLocalPosition);
            pivot->SetLocalRotation(m_BasicLocalRotation);
        }
        break;
    case GamePhase::SUCCESS:
    case GamePhase::FAILURE:
        holder.SetRotation(Yaw(180.0f));
        holder.SetPosition({0.0f, 0.0f, -60.0f});
        if (pivot)
        {
            // Farther back and level: the celebrating puppets stand in the band the result panels leave
            // free between the ranking card and the score row (ResultScreenParts).
            pivot->SetLocalPosition({-1.0f, 4.0f, -212.0f});
            pivot->SetLocalRotation(EulerToQuat({-0.6f, 2.2f, 0.0f}));
        }
        break;
    case GamePhase::TOUCHDOWN:
    case GamePhase::OVERTIME:
        // Centres the holder on the ball first. The pivot hangs 130 back from it, so turning the
        // holder in Update swings the camera around the ball.
        if (Ball* ball = m_Ball.Get())
            holder.SetPosition(Ground(ball->GetTransform().Position()));
        holder.SetRotation(Yaw(230.0f));
        if (pivot)
        {
            pivot->SetLocalPosition(c_OrbitLocalPosition);
            pivot->SetLocalRotation(Pitch(c_OrbitPitch));
        }
        break;
    // The remaining phases get a still shot: neither FixedUpdate nor Update moves the rig in them.
    default:
        if (Ball* ball = m_Ball.Get())
            holder.SetPosition(Ground(ball->GetTransform().Position()));
        holder.SetRotation(Yaw(230.0f));
        setHeight(35.0f);
        if (pivot)
            pivot->SetLocalRotation(Pitch(10.0f));
        break;
    }
}

void MainCamera::FixedUpdate()
{
    Player* player = m_Player.Get();
    const GamePhase phase = Phase();
    if (!player || (phase != GamePhase::KICKOFF && phase != GamePhase::MAIN_MENU))
        return;
    const PhysicBody* body = player->GetPhysicBody();
    // The ball is followed only at kickoff; in the menu the target is the runner even when the
    // ball is far off.
    const bool towardsBall = phase == GamePhase::KICKOFF && IsFollowingBall();
    const float rate = towardsBall || (body && body->MovementActive()) ? m_SpeedMax : m_SpeedMin;
    const float step = Time::FixedDeltaTime();
    // The share of the remaining gap closed in this step. At rate 10 and a step of 0.02 it is 0.2,
    // at rate 1.5 it is 0.03. The clamp keeps a long step from overshooting the target.
    const float t = std::clamp(rate * step, 0.0f, 1.0f);
    Transform& holder = GetTransform();
    holder.SetPosition(glm::mix(holder.Position(), Ground(towardsBall ? FollowTarget() : player->Position()), t));
    if (m_CameraLookDirection && phase == GamePhase::KICKOFF)
        LookAhead(step);
}

bool MainCamera::IsFollowingBall() const
{
    const Player* player = m_Player.Get();
    const Ball* ball = m_Ball.Get();
    if (!player || !ball || ball->IsBallHolder(player))
        return false;
    const glm::vec3 runner = player->Position();
    // The absolute value covers the end zones at both ends. A touchdown line of 0 or less switches
    // the test off; otherwise nearly every position would count as inside.
    const bool inEndZone = ball->TouchDownPositionZ() > 0.0f && std::abs(runner.z) > ball->TouchDownPositionZ();
    // Measured on the ground, so the height of a pass does not add to the distance.
    const glm::vec3 gap = Ground(ball->GetTransform().Position()) - Ground(runner);
    return inEndZone || glm::length(gap) > m_FarFromPlay;
}

glm::vec3 MainCamera::FollowTarget() const
{
    const Player* player = m_Player.Get();
    if (const Ball* ball = m_Ball.Get(); ball && IsFollowingBall())
        return ball->GetTransform().Position();
    // With neither player nor ball the target is the holder's own position, so easing towards it
    // would not move the rig.
    return player ? player->Position() : GetTransform().Position();
}

void MainCamera::LookAhead(float _Step)
{
    Transform* pivot = Pivot();
    const Player* player = m_Player.Get();
    const PhysicBody* body = player ? player->GetPhysicBody() : nullptr;
    if (!pivot || !body)
        return;
    glm::vec3 direction = body->DesiredDirection();
    // Normalizing a zero vector would divide by zero. A runner with no direction gives zero
    // instead, so the target becomes the preset position and the pivot eases back to it.
    direction = glm::length(direction) > 0.00001f ? glm::normalize(direction) : glm::vec3(0.0f);
    const glm::vec3 target = m_BasicLocalPosition + (m_BasicLocalHolderRotation * direction) * m_LookDistanceDirection;
    // At speed 3 and a step of 0.02 this is 0.018, far gentler than the holder's own follow, so
    // quick turns do not jerk the view.
    const float t = std::clamp(_Step * m_RotationSpeed * 0.3f, 0.0f, 1.0f);
    pivot->SetLocalPosition(glm::mix(pivot->LocalPosition(), target, t));
}

void MainCamera::Update()
{
    const GamePhase phase = Phase();
    if (phase != GamePhase::TOUCHDOWN && phase != GamePhase::OVERTIME)
        return;
    // Real time: the match itself crawls at 0.07 during these pauses, the camera does not.
    const float realStep = Time::UnscaledDeltaTime();
    Transform& holder = GetTransform();
    // Multiplying from the left turns the holder about the world's vertical axis. At 12 degrees
    // per second a full circle takes 30 seconds.
    holder.SetRotation(Yaw(m_TouchdownRotationSpeed * realStep) * holder.Rotation());
    if (Ball* ball = m_Ball.Get())
    {
        // The centre keeps easing after the ball, so the circle moves along if the ball still
        // rolls.
        const float t = std::clamp(realStep * m_SpeedMax, 0.0f, 1.0f);
        holder.SetPosition(glm::mix(holder.Position(), Ground(ball->GetTransform().Position()), t));
    }
}
} // namespace Sidestep
