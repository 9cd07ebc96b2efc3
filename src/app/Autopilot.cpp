/*
 * Plays the game by itself. Each BeginFrame reads the phase, steers the user's runner with
 * simulated pointer input during KICKOFF, and gives the menu, break, offer and result screens
 * their answer. Steering picks a ground direction, turns it into a screen drag through the inverse
 * of the camera's mapping, and holds the pointer that far from the press point. A phase change
 * restarts the delay and allows a new answer, so that bookkeeping must come before AnswerScreens.
 * The directions take positive z as the way the user attacks.
 */
#include "app/Autopilot.h"

#include "core/FSMManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "progression/RankingManager.h"
#include "services/AdsManager.h"
#include "services/PublisherServices.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Sidestep
{
namespace
{
constexpr float c_Epsilon = 0.00001f;

// Ground vectors keep world z in their y, so y means up and down the pitch in the code below.
glm::vec2 Flat(const glm::vec3& _Vector) { return {_Vector.x, _Vector.z}; }

glm::vec2 Normalized(glm::vec2 _Vector)
{
    const float length = glm::length(_Vector);
    // A vector too short to have a direction becomes zero instead of being divided by almost
    // nothing.
    return length > c_Epsilon ? _Vector / length : glm::vec2(0.0f);
}

std::vector<Player*> Opponents(const Player& _User)
{
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->GetPlayersFrom(_User.GetTeam() == Team::A ? Team::B : Team::A) : std::vector<Player*>{};
}

// Away from the opponents close ahead of the carrier, weighted by closeness.
glm::vec2 EvasionFrom(const Player& _User, const std::vector<Player*>& _Opponents)
{
    const glm::vec2 self = Flat(_User.Position());
    glm::vec2 push{0.0f};
    for (const Player* opponent : _Opponents)
    {
        // Points from the opponent to the carrier; y is negative while the opponent is ahead and
        // positive once he is behind.
        const glm::vec2 offset = self - Flat(opponent->Position());
        const float distance = glm::length(offset);
        // Opponents well behind are no threat: the carrier outruns nobody, but they cannot turn him.
        if (distance > 140.0f || offset.y > 30.0f || distance < c_Epsilon)
            continue;
        // The unit direction is weighted from almost 1 at close range down to 0 at 140 units: an
        // opponent 70 away pushes with 0.5.
        push += offset / distance * (140.0f - distance) / 140.0f;
    }
    return push;
}
} // namespace

std::optional<Pilot> ParsePilot(std::string_view _Name)
{
    // Names are matched exactly, through PilotName. A new pilot has to be added to this list as
    // well as to PilotName and PilotNames.
    for (const Pilot pilot : {Pilot::Autopilot, Pilot::Straight, Pilot::Hold, Pilot::Idle})
        if (_Name == PilotName(pilot))
            return pilot;
    return std::nullopt;
}

const char* PilotName(Pilot _Pilot)
{
    switch (_Pilot)
    {
    case Pilot::Autopilot: return "autopilot";
    case Pilot::Straight: return "straight";
    case Pilot::Hold: return "hold";
    case Pilot::Idle: return "idle";
    }
    return "?";
}

const char* PilotNames() { return "autopilot, straight, hold, idle"; }

glm::vec2 Autopilot::ChooseDirection(const Player& _User, Pilot _Pilot)
{
    switch (_Pilot)
    {
    case Pilot::Autopilot: return ChooseDirection(_User);
    case Pilot::Idle: return glm::vec2(0.0f);
    case Pilot::Hold: return {0.0f, 1.0f};
    case Pilot::Straight: break;
    }
    Ball* ball = Ball::Instance();
    if (!ball || ball->Holder() == &_User)
        return {0.0f, 1.0f};
    // Wherever the ball is, loose or carried: the shortest way there, nobody avoided.
    const glm::vec2 towards = Normalized(Flat(ball->GetTransform().Position()) - Flat(_User.Position()));
    // Standing exactly on the ball gives no direction, so the runner keeps going forward.
    return towards == glm::vec2(0.0f) ? glm::vec2(0.0f, 1.0f) : towards;
}

glm::vec2 Autopilot::ChooseDirection(const Player& _User)
{
    Ball* ball = Ball::Instance();
    if (!ball)
        return {0.0f, 1.0f};
    const glm::vec2 self = Flat(_User.Position());
    const Player* holder = ball->Holder();
    const float halfWidth = ball->PitchSizeX();

    if (holder == &_User)
    {
        // Run for the far line, bending away from the tacklers in the way and off the side lines.
        glm::vec2 direction{0.0f, 1.0f};
        // An opponent 70 units straight ahead pushes by (0, -0.5), which leaves a y of 1 - 0.8 =
        // 0.2 before the floor below lifts it to 0.35.
        direction += 1.6f * EvasionFrom(_User, Opponents(_User));
        const float edge = std::abs(self.x) / std::max(halfWidth, 1.0f);
        // Only the outer quarter of each half pulls back to the middle, harder towards the line:
        // at 0.9 of the half width the pull is 0.15 * 6 = 0.9.
        if (edge > 0.75f)
            direction.x -= (self.x > 0.0f ? 1.0f : -1.0f) * (edge - 0.75f) * 6.0f;
        // However strong the push, the carrier keeps some way forward and does not turn back.
        direction.y = std::max(direction.y, 0.35f);
        return Normalized(direction);
    }
    if (!holder)
        return Normalized(Flat(ball->GetTransform().Position()) - self);

    const glm::vec2 carrier = Flat(holder->Position());
    if (holder->GetTeam() != _User.GetTeam())
    {
        // Cut the carrier off: aim a little ahead of him, towards our own line.
        const glm::vec2 ahead = carrier + glm::vec2(0.0f, -std::min(60.0f, 0.3f * glm::length(carrier - self)));
        // The lead is 0.3 of the gap, 30 units at a distance of 100, and stays at 60 from a
        // distance of 200 on.
        return Normalized(ahead - self);
    }

    // A team-mate carries: take out the opponent nearest to him.
    const Player* threat = nullptr;
    float best = 1e30f;
    for (const Player* opponent : Opponents(_User))
    {
        const float distance = glm::length(Flat(opponent->Position()) - carrier);
        if (distance < best)
        {
            best = distance;
            threat = opponent;
        }
    }
    // With no opponent to take out, run to a point 80 units ahead of the carrier.
    if (!threat)
        return Normalized(carrier + glm::vec2(0.0f, 80.0f) - self);
    return Normalized(Flat(threat->Position()) - self);
}

glm::vec2 Autopilot::ScreenDragFor(glm::vec2 _WorldDirection, const glm::quat& _CameraRotation)
{
    const glm::quat& rotation = _CameraRotation;
    // The controller maps a screen drag u to rotation * (u.x, 0, u.y) on the ground: invert that
    // 2 x 2 map so the drag comes out exactly along _WorldDirection.
    const glm::vec2 right = Flat(rotation * glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::vec2 up = Flat(rotation * glm::vec3(0.0f, 0.0f, 1.0f));
    const float determinant = right.x * up.y - up.x * right.y;
    // The two camera axes fall on one line on the ground, so the map has no inverse; the world
    // direction itself serves as the drag.
    if (std::abs(determinant) < c_Epsilon)
        return Normalized(_WorldDirection);
    // Cramer's rule for the 2 x 2 system. With right = (1, 0) and up = (0, 0.5), the direction
    // (0.6, 0.8) needs the drag (0.6, 1.6), which is then scaled to length 1.
    const glm::vec2 drag{(_WorldDirection.x * up.y - up.x * _WorldDirection.y) / determinant,
                         (right.x * _WorldDirection.y - _WorldDirection.x * right.y) / determinant};
    return Normalized(drag);
}

bool Autopilot::Waited() { return Time::RealtimeSinceStartup() - m_PhaseSince >= c_ScreenAnswerDelay; }

void Autopilot::Release()
{
    // BeginFrame calls this on every frame outside KICKOFF; the flag lets a pointer up go out only
    // after a pointer down.
    if (!m_Pressed)
        return;
    Input::PointerUp(m_PressAt);
    m_Pressed = false;
}

void Autopilot::Steer()
{
    PlayerManager* players = PlayerManager::Kept(m_Players);
    Player* user = players ? players->User() : nullptr;
    if (!user || !user->GetGameObject().ActiveInHierarchy())
    {
        Release();
        return;
    }
    if (m_Pilot == Pilot::Idle)
    {
        Release();
        return;
    }
    const glm::vec2 center{Input::ScreenWidth() * 0.5f, Input::ScreenHeight() * 0.3f};
    // The press takes a frame of its own, and dragging starts with the next call, measured from
    // the point stored here.
    if (!m_Pressed)
    {
        m_PressAt = center;
        Input::PointerDown(center);
        m_Pressed = true;
        return;
    }
    // Without a camera the identity rotation makes the screen drag equal to the ground direction.
    const glm::quat rotation = m_Camera ? m_Camera->GetTransform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec2 drag = ScreenDragFor(ChooseDirection(*user, m_Pilot), rotation);
    Input::PointerMove(m_PressAt + drag * c_DragRadius);
}

void Autopilot::AnswerScreens(GamePhase _Phase)
{
    FSMManager* fsm = FSMManager::Kept(m_Fsm);
    GameManager* match = GameManager::Kept(m_Match);
    // One answer per phase, and only after the delay, so this can be called on every frame.
    if (!fsm || !match || m_Answered || !Waited())
        return;
    switch (_Phase)
    {
    case GamePhase::MAIN_MENU:
        // The menu stays up until a play has been requested, and one request starts one series.
        if (!m_PlayRequested)
            return;
        m_PlayRequested = false;
        m_InSeries = true;
        m_ExtraTimes = 0;
        m_Answered = true;
        match->StartGame();
        fsm->ChangePhase(GamePhase::GAME);
        break;
    case GamePhase::GAME_MODE_BREAK:
        m_Answered = true;
        // The callback captures nothing and looks its managers up when it runs, so it does not
        // rely on this object or on the scene that was there when the ad was asked for.
        PublisherServices::ShowInterstitial([] {
            GameModeManager* modes = GameModeManager::Instance();
            if (GameMode* mode = modes ? modes->GetGameMode() : nullptr)
                mode->OnGameStopBreak();
            if (FSMManager* machine = FSMManager::Optional())
                machine->ChangePhase(GamePhase::KICKOFF);
        });
        break;
    case GamePhase::OVERTIME:
        m_Answered = true;
        PublisherServices::ShowInterstitial([] {
            if (GameManager* manager = GameManager::Optional())
                manager->LoadKickOff();
        });
        break;
    case GamePhase::EXTRATIME:
        m_Answered = true;
        if (m_ExtraTimes < c_MaxExtraTimesPerSeries)
        {
            ++m_ExtraTimes;
            AdsManager::Required().ShowRV(GamePhase::FAILURE);
            // A refused video leaves the offer up: the next answer below declines it.
            m_Answered = false;
            // The delay starts again, so a refused offer is not answered on the very next frame.
            m_PhaseSince = Time::RealtimeSinceStartup();
            return;
        }
        // The offer's continue button: the defeat, with its experience.
        fsm->ChangePhase(GamePhase::FAILURE);
        RankingManager::Required().RefreshXP(GamePhase::FAILURE);
        break;
    case GamePhase::SUCCESS:
    case GamePhase::FAILURE:
        m_Answered = true;
        m_InSeries = false;
        AdsManager::Required().ShowFS();
        break;
    default:
        break;
    }
}

void Autopilot::BeginFrame()
{
    FSMManager* fsm = FSMManager::Kept(m_Fsm);
    if (!fsm)
    {
        Release();
        return;
    }
    const GamePhase phase = fsm->currentPhase();
    if (phase != m_LastPhase)
    {
        m_LastPhase = phase;
        m_PhaseSince = Time::RealtimeSinceStartup();
        m_Answered = false;
        // Looked up on each entry to KICKOFF and kept for the steering until the next one.
        if (phase == GamePhase::KICKOFF)
            m_Camera = Camera::Main();
    }
    if (phase == GamePhase::KICKOFF)
        Steer();
    else
        Release();
    AnswerScreens(phase);
}
} // namespace Sidestep
