/*
 * Draws two markers for the ball and picks between them once per frame. Build creates a ground
 * disc under its own object and an image under the canvas, and Awake hooks up the ball, phase and
 * colour events. Those events only switch the object on or off and set colours. Update does the
 * placing: it asks GroundPositionInSight for a ground point, which projects the camera's corners
 * to the ground and then tests the runner-to-ball line against them. The corner arrays and
 * m_ScreenSideOffset are shared between these steps, so each step relies on the one before it
 * having run in the same frame.
 */
#include "ui/BallHUD.h"

#include "core/FSMManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIScreen.h"
#include "progression/InventoryManager.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "ui/TeamColors.h"
#include "ui/UIFactory.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Sidestep
{
namespace
{
constexpr float c_Epsilon = 0.00001f;
constexpr float c_GroundSignDiameter = 9.0f; // world units: a ring a little wider than the ball
constexpr float c_GroundSignHeight = 0.15f;  // just above the turf, never inside it

glm::vec3 Flat(const glm::vec3& _V) { return {_V.x, 0.0f, _V.z}; }

// Returns the zero vector for a length of c_Epsilon or less, so there is no division by zero.
// LinePlaneIntersection then sees a zero denominator and takes its parallel exit.
glm::vec3 Normalized(const glm::vec3& _V)
{
    const float length = glm::length(_V);
    return length > c_Epsilon ? _V / length : glm::vec3(0.0f);
}
} // namespace

BallHUD* BallHUD::Build(Transform& _Canvas)
{
    GameObject* root = GameObject::Create("BallHUD");
    GameObject* ground = GameObject::Create("GroundSign", &root->GetTransform());
    auto material = Material::Create("BallGroundSign", {1.0f, 0.84f, 0.2f, 0.75f});
    // The disc's colour has an alpha of 0.75, which needs blending to show the turf through it.
    material->SetBlend(BlendMode::Alpha);
    material->SetUnlit(true);
    MeshRenderer* renderer = ground->AddComponent<MeshRenderer>(MeshBuilder::Disc(32), material);
    renderer->SetCastShadows(false);
    ground->GetTransform().SetLocalScale({c_GroundSignDiameter, 1.0f, c_GroundSignDiameter});

    // The image hangs under the canvas, not under root, so switching root off does not hide it.
    // The zero position and 100 by 100 size are placeholders until SetRect below.
    Image* sign = UIFactory::AddImage(_Canvas, "BallScreenSign", "BallSign", {1.0f, 0.84f, 0.2f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    BallHUD* hud = root->AddComponent<BallHUD>();
    hud->m_GroundSignTransform = ground;
    hud->m_HUDSignVisual = sign;
    // An eleventh of the screen width, in pixels: 100 on a screen 1100 wide. Divide by
    // PixelsPerUnit before using it in a UI rectangle.
    hud->m_HudSize = float(Input::ScreenWidth()) / 11.0f;
    const float side = hud->m_HudSize / UIScreen::PixelsPerUnit();
    sign->SetRect({{0.0f, 0.0f}, {side, side}});
    hud->SetScreenSignShown(false);
    hud->SetGroundSignShown(false);
    return hud;
}

void BallHUD::Awake()
{
    m_GroundSignVisual = GetGameObject().GetComponentInChildren<MeshRenderer>(true);
    m_Camera = Camera::Main();
    m_PlayerManager = PlayerManager::Instance();
    m_InventoryManager = &InventoryManager::Required();
    if (InventoryManager* inventory = m_InventoryManager.Get())
    {
        // The three handlers capture this, so their handles are kept and OnDestroySpecific removes
        // them before the object goes.
        m_ColorHandle = inventory->OnTeamColorChanged.Add([this](const TeamColorData& _Color) { OnTeamColorChanged(_Color); });
        // Reads the colour already chosen, since the event only reports later changes. Without
        // one, the default from the header stays.
        if (const TeamColorData* colour = inventory->GetPlayerTeamColor())
            m_TeamAColor = colour->m_TeamDarkColor;
    }
    m_Ball = Ball::Instance();
    if (Ball* ball = m_Ball.Get())
        m_HolderHandle = ball->OnBallHolderChange.Add([this](Player* _Holder, Player* _Last, float _Yard) { OnBallHolderChange(_Holder, _Last, _Yard); });
    m_FsmManager = &FSMManager::Required();
    if (FSMManager* fsm = m_FsmManager.Get())
        m_PhaseHandle = fsm->onGamePhaseChanged.Add([this](GamePhase _Phase) { OnGamePhaseChanged(_Phase); });
    m_HudSize = float(Input::ScreenWidth()) / 11.0f;
}

void BallHUD::OnDestroySpecific()
{
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
    if (Ball* ball = m_Ball.Get())
        ball->OnBallHolderChange.Remove(m_HolderHandle);
    if (InventoryManager* inventory = m_InventoryManager.Get())
        inventory->OnTeamColorChanged.Remove(m_ColorHandle);
}

// Turns the HUD on for the kick-off and off for every other phase. The subscriptions stay in place
// while the object is inactive, which is how a later kick-off can wake it.
void BallHUD::OnGamePhaseChanged(GamePhase _Gamephase)
{
    const bool kickOff = _Gamephase == GamePhase::KICKOFF;
    GetGameObject().SetActive(kickOff);
    // The ground disc goes off with its parent, but the screen sign has to be hidden separately.
    if (!kickOff)
        SetScreenSignShown(false);
    else
        m_TeamBColor = TeamDarkColor(Team::B);
}

// Only stores the colour. The sign itself takes it at the next change of holder.
void BallHUD::OnTeamColorChanged(const TeamColorData& _Newcolor) { m_TeamAColor = _Newcolor.m_TeamDarkColor; }

// No holder gives the neutral colour, team B its own, and any other team the colour of team A.
void BallHUD::OnBallHolderChange(Player* _Holder, Player*, float)
{
    Image* sign = m_HUDSignVisual.Get();
    if (!sign)
        return;
    if (!_Holder)
        sign->m_Color = m_NeutralColor;
    else
        sign->m_Color = _Holder->GetTeam() == Team::B ? m_TeamBColor : m_TeamAColor;
}

// Looks the user's runner up on first need and keeps it, trying again on later calls while none is
// known. A runner put in m_Player beforehand is used as it is. Callers must handle null.
Player* BallHUD::User()
{
    if (!m_Player)
        if (const PlayerManager* players = m_PlayerManager.Get())
            m_Player = players->User();
    return m_Player.Get();
}

void BallHUD::Update()
{
    Ball* ball = m_Ball.Get();
    if (!ball)
        return;
    if (!m_Camera)
        m_Camera = Camera::Main();
    bool inSight = true;
    const glm::vec3 p = GroundPositionInSight(inSight);
    if (inSight)
    {
        SetScreenSignShown(false);
        // A held ball in view needs no marker, so both signs are off.
        if (ball->Holder())
        {
            SetGroundSignShown(false);
            return;
        }
        SetGroundSignShown(true);
        if (GameObject* ground = m_GroundSignTransform.Get())
            ground->GetTransform().SetPosition({p.x, c_GroundSignHeight, p.z});
        return;
    }
    SetGroundSignShown(false);
    SetScreenSignShown(true);
    const Camera* camera = m_Camera.Get();
    Image* sign = m_HUDSignVisual.Get();
    if (!camera || !sign)
        return;
    // p is the point where the line leaves the visible ground, not the ball. Subtracting the
    // offset moves the sign inwards by one sign size: with m_HudSize 100, a crossing at x = 1100
    // on the right edge becomes 1000.
    const glm::vec3 s = camera->WorldToScreenPoint(p);
    const glm::vec2 pixel(s.x - m_ScreenSideOffset.x, s.y - m_ScreenSideOffset.y);
    const float side = m_HudSize / UIScreen::PixelsPerUnit();
    // Inside the safe area, the whole sign: its centre stays half a side inside it.
    const UIRect safe = SignSafeArea();
    const glm::vec2 low = safe.m_Min + glm::vec2(side * 0.5f);
    // Keeps high from falling below low, as glm::clamp needs ordered bounds. If the safe area is
    // smaller than the sign, the centre settles at low.
    const glm::vec2 high = glm::max(low, safe.Max() - glm::vec2(side * 0.5f));
    const glm::vec2 centre = glm::clamp(ScreenToReference(pixel), low, high);
    sign->SetRect({centre - glm::vec2(side * 0.5f), {side, side}});
}

UIRect BallHUD::SignSafeArea()
{
    const UIRect root = UIScreen::RootRect();
    const glm::vec2 min(root.m_Min.x + c_EdgeMargin, root.m_Min.y + ScreenRegion::c_AdvertStrip);
    const glm::vec2 max(root.Max().x - c_EdgeMargin, root.Max().y - c_TopBar);
    // The size is floored at zero, so a very small screen gives an empty rectangle rather than a
    // negative one.
    return {min, glm::max(max - min, glm::vec2(0.0f))};
}

// Returns the ball's ground point when it counts as in sight, otherwise the edge crossing. In
// sight is the fallback: no camera, no user, no crossing, or a runner who is down all end there.
glm::vec3 BallHUD::GroundPositionInSight(bool& _InSight)
{
    const Ball* ball = m_Ball.Get();
    const glm::vec3 ballOnGround = ball ? Flat(ball->GetTransform().Position()) : glm::vec3(0.0f);
    if (const Camera* camera = m_Camera.Get())
    {
        // The camera corners must be refreshed first, because the ground corners are projected
        // from them.
        UpdateCameraClipPoints(camera->GetTransform().Position(), camera->GetTransform().Rotation());
        UpdateGroundClipPoints(camera->GetTransform().Position());
        // A ball on the picture is in sight whatever the line from the runner does: when the camera
        // has gone back to the play, the runner himself may be the one out of view.
        const glm::vec3 onScreen = camera->WorldToScreenPoint(ballOnGround);
        // A positive z means in front of the camera. Without that test, a point behind it could
        // still project inside the screen bounds.
        if (onScreen.z > 0.0f && onScreen.x >= 0.0f && onScreen.y >= 0.0f && onScreen.x <= float(Input::ScreenWidth()) &&
            onScreen.y <= float(Input::ScreenHeight()))
        {
            _InSight = true;
            return ballOnGround;
        }
        glm::vec3 crossing(0.0f);
        const Player* user = User();
        if (IsBallOutOfSight(crossing) && user && user->State() != MoveState::Ragdoll && user->State() != MoveState::Bumped)
        {
            _InSight = false;
            return crossing;
        }
    }
    _InSight = true;
    return ballOnGround;
}

void BallHUD::UpdateCameraClipPoints(const glm::vec3& _CamPosition, const glm::quat& _CamRotation)
{
    const Camera* camera = m_Camera.Get();
    if (!camera)
        return;
    const float nearPlane = camera->NearClipPlane();
    // Half the height of the near plane. For a near distance of 1 and a field of view of 60
    // degrees, h is about 0.577, and an aspect of 2 makes w about 1.155.
    const float h = nearPlane * std::tan(glm::radians(camera->FieldOfView() * 0.5f));
    const float w = h * camera->Aspect();
    m_CameraClipPoints[0] = _CamPosition + _CamRotation * glm::vec3(w, -h + m_offsetBot, nearPlane);
    m_CameraClipPoints[1] = _CamPosition + _CamRotation * glm::vec3(-w, -h + m_offsetBot, nearPlane);
    m_CameraClipPoints[2] = _CamPosition + _CamRotation * glm::vec3(w, h, nearPlane);
    m_CameraClipPoints[3] = _CamPosition + _CamRotation * glm::vec3(-w, h, nearPlane);
}

void BallHUD::UpdateGroundClipPoints(const glm::vec3& _CamPos)
{
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (size_t i = 0; i < m_CameraClipPoints.size(); ++i)
    {
        const glm::vec3 d = Normalized(m_CameraClipPoints[i] - _CamPos);
        glm::vec3 ground = LinePlaneIntersection(_CamPos, d, glm::vec3(0.0f), up);
        if (ground == glm::vec3(0.0f))
            ground = LinePlaneIntersection(_CamPos, -d, glm::vec3(0.0f), up);
        m_FloorClipPoints[i] = ground;
    }
}

bool BallHUD::IsBallOutOfSight(glm::vec3& _Intersection)
{
    // Cleared first so that a failed test leaves no offset from an earlier frame.
    m_ScreenSideOffset = glm::vec2(0.0f);
    const Player* user = User();
    const Ball* ball = m_Ball.Get();
    if (!user || !ball)
        return false;
    const glm::vec3 from = Flat(user->GetTransform().Position());
    const glm::vec3 to = Flat(ball->GetTransform().Position());
    struct Edge
    {
        size_t m_A;
        size_t m_B;
        glm::vec2 m_Offset;
    };
    // Bottom, right, left, in this order; the top edge is not tested.
    const Edge edges[] = {{0, 1, {0.0f, -m_HudSize}}, {0, 2, {m_HudSize, 0.0f}}, {1, 3, {-m_HudSize, 0.0f}}};
    for (const Edge& edge : edges)
    {
        glm::vec3 crossing(0.0f);
        if (SegmentsCross(Flat(m_FloorClipPoints[edge.m_A]), Flat(m_FloorClipPoints[edge.m_B]), from, to, crossing) && crossing != glm::vec3(0.0f))
        {
            _Intersection = crossing;
            m_ScreenSideOffset = edge.m_Offset;
            return true;
        }
    }
    return false;
}

glm::vec3 BallHUD::LinePlaneIntersection(const glm::vec3& _LinePoint, const glm::vec3& _LineDirection, const glm::vec3& _PlanePoint,
                                         const glm::vec3& _PlaneNormal)
{
    // t is measured along the unit direction, the same one the point is stepped along: a direction
    // of any other length would land the point off the plane.
    const glm::vec3 direction = Normalized(_LineDirection);
    const float denominator = glm::dot(direction, _PlaneNormal);
    if (denominator == 0.0f)
        return glm::vec3(0.0f);
    // From a height of 10 along a direction whose y is -0.5, t is 20. A negative t is accepted, as
    // this is a line and not a ray.
    const float t = glm::dot(_PlanePoint - _LinePoint, _PlaneNormal) / denominator;
    return _LinePoint + direction * t;
}

// Solves for the closest points of the two lines. Take A from (0,0,0) to (10,0,0) and B from
// (4,0,-2) to (4,0,2): s is 640/1600 = 0.4 and t is 800/1600 = 0.5, so the crossing is (4,0,0).
// The height gap between the lines is not checked, so callers flatten the points first.
bool BallHUD::SegmentsCross(const glm::vec3& _A0, const glm::vec3& _A1, const glm::vec3& _B0, const glm::vec3& _B1, glm::vec3& _Crossing)
{
    const glm::vec3 d1 = _A1 - _A0;
    const glm::vec3 d2 = _B1 - _B0;
    const glm::vec3 r = _A0 - _B0;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float b = glm::dot(d1, d2);
    const float c = glm::dot(d1, r);
    const float f = glm::dot(d2, r);
    const float denominator = a * e - b * b;
    // Parallel (or degenerate) segments have no single crossing.
    if (a <= c_Epsilon || e <= c_Epsilon || std::abs(denominator) <= c_Epsilon * a * e)
        return false;
    const float s = (b * f - c * e) / denominator;
    const float t = (a * f - b * c) / denominator;
    // Touching an end counts as crossing. _Crossing is left untouched on failure.
    if (s < 0.0f || s > 1.0f || t < 0.0f || t > 1.0f)
        return false;
    _Crossing = _A0 + d1 * s;
    return true;
}

void BallHUD::SetGroundSignShown(bool _Shown)
{
    if (GameObject* ground = m_GroundSignTransform.Get())
        ground->SetActive(_Shown);
}

void BallHUD::SetScreenSignShown(bool _Shown)
{
    if (Image* sign = m_HUDSignVisual.Get())
        sign->GetGameObject().SetActive(_Shown);
}

bool BallHUD::IsGroundSignShown() const
{
    const GameObject* ground = m_GroundSignTransform.Get();
    // Asks for the state in the hierarchy, so the answer is false while the HUD object is off,
    // even if the disc's own flag is on.
    return ground && ground->ActiveInHierarchy();
}

bool BallHUD::IsScreenSignShown() const
{
    const Image* sign = m_HUDSignVisual.Get();
    return sign && sign->GetGameObject().ActiveInHierarchy();
}
} // namespace Sidestep
