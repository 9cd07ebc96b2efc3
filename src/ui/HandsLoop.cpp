/*
 * Animates the hand that teaches steering at a kick-off. A phase change starts the "In" state and
 * notes the time; Update then waits for both a touch and the minimum stay, marks the tutorial as
 * over and plays "Out". Two clocks are in use: game time measures the stay, unscaled time drives
 * the animation.
 */
#include "ui/HandsLoop.h"

#include "core/FSMManager.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/tween/Ease.h"
#include "ui/UIFactory.h"

#include <cmath>

namespace Sidestep
{
namespace
{
constexpr float c_InSeconds = 0.35f;
constexpr float c_OutSeconds = 0.3f;
constexpr float c_SwaySeconds = 1.6f;
constexpr float c_SwayWidth = 170.0f;
// Both the place where the hand appears and the centre of its sway.
constexpr glm::vec2 c_Rest{0.0f, 360.0f};
} // namespace

HandsLoop* HandsLoop::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "TutorialHand");
    Image* hand = UIFactory::AddImage(root->GetTransform(), "Hand", "Hand", Palette::c_White, {0.5f, 0.0f}, c_Rest, {190.0f, 240.0f});
    HandsLoop* loop = root->AddComponent<HandsLoop>();
    loop->m_Hand = hand;
    hand->GetGameObject().SetActive(false);
    return loop;
}

void HandsLoop::Awake()
{
    tutorialOver = false;
    m_FsmManager = &FSMManager::Required();
    if (FSMManager* fsm = m_FsmManager.Get())
        m_PhaseHandle = fsm->onGamePhaseChanged.Add([this](GamePhase _Phase) { OnGamePhaseChanged(_Phase); });
}

void HandsLoop::OnDestroy()
{
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
}

// Strictly greater: with the default of 2 seconds, exactly 2.0 is not yet enough.
bool HandsLoop::IsEndTutoReady() const { return (Time::GameTime() - m_StartGameTimer) > m_StayActiveDuration; }

bool HandsLoop::IsHandShown() const
{
    const Image* hand = m_Hand.Get();
    return hand && hand->GetGameObject().ActiveSelf();
}

void HandsLoop::Play(const std::string& _State)
{
    m_State = _State;
    // Restarts the animation clock, even when the same state is played again.
    m_StateTime = Time::UnscaledTime();
}

void HandsLoop::OnGamePhaseChanged(GamePhase _Phase)
{
    Image* hand = m_Hand.Get();
    // Once the tutorial is over, a kick-off falls through to the lines that hide the hand, like
    // any other phase.
    if (_Phase == GamePhase::KICKOFF && !tutorialOver)
    {
        Play("In");
        m_StartGameTimer = Time::GameTime();
        if (hand)
            hand->GetGameObject().SetActive(true);
        return;
    }
    if (hand)
        hand->GetGameObject().SetActive(false);
}

void HandsLoop::Update()
{
    Image* hand = m_Hand.Get();
    const FSMManager* fsm = m_FsmManager.Get();
    if (!hand || !IsHandShown() || !fsm || fsm->currentPhase() != GamePhase::KICKOFF)
        return;
    if (!tutorialOver)
    {
        // The touch is remembered and not cleared at a new kick-off. A tap after half a second
        // therefore still counts when the stay runs out, and so does one from an earlier kick-off.
        if (!m_PlayerFirstTouch && Input::GetMouseButton())
            m_PlayerFirstTouch = true;
        if (IsEndTutoReady() && m_PlayerFirstTouch)
        {
            tutorialOver = true;
            Play("Out");
        }
    }
    // The animation runs on real time, like every screen animation: "In" pops the hand up and sways it
    // left and right as a finger would steer; "Out" shrinks it away.
    const float t = Time::UnscaledTime() - m_StateTime;
    if (m_State == "In")
    {
        const float pop = Evaluate(Ease::OutBack, t / c_InSeconds);
        hand->m_Scale = glm::vec2(pop);
        hand->m_Color.w = std::min(1.0f, t / c_InSeconds);
        // The sine starts at 0, so the sway begins at rest; after 0.4 s, a quarter of the 1.6 s
        // period, the hand is 170 to the right.
        hand->m_Position = c_Rest + glm::vec2(std::sin(t * 6.2831853f / c_SwaySeconds) * c_SwayWidth, 0.0f);
    }
    else if (m_State == "Out")
    {
        // Fade runs from 1 to 0 and the scale from 1.0 to 0.6: halfway, at 0.15 s, the fade is
        // 0.75 and the scale 0.9. The position is not written, so the hand shrinks where the sway
        // left it.
        const float fade = 1.0f - Evaluate(Ease::InQuad, t / c_OutSeconds);
        hand->m_Scale = glm::vec2(0.6f + 0.4f * fade);
        hand->m_Color.w = fade;
    }
}
} // namespace Sidestep
