// The desktop's ways to play: arrow keys and a gamepad's stick steer the runner exactly as a finger
// dragging from the screen's centre; keys press the screens' buttons; a pause stops every clock.

#include "ai/PlayerController.h"
#include "core/ActionDelayManager.h"
#include "match/GameManager.h"
#include "platform/random/Random.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"
#include "support/GameFixture.h"
#include "teams/PlayerManager.h"
#include "ui/ScreenKeys.h"
#include "ui/ShopView.h"

#include <glm/geometric.hpp>

namespace Sidestep::Testing
{
namespace
{
enum class Steer
{
    Drag,
    Keys,
    Stick,
};

struct Leg
{
    glm::vec2 m_Direction; // keys: each axis -1, 0 or 1
    float m_Seconds;
};

struct Outcome
{
    glm::vec3 m_User{0.0f};
    glm::vec3 m_Ball{0.0f};
    int m_ScoreA = 0;
    int m_ScoreB = 0;
    int m_TimeLeft = 0;
    GamePhase m_Phase = GamePhase::MAIN_MENU;
    float m_Random = 0.0f; // the next draw of the match's generator: the same story up to here
};

class DesktopControlsTest : public GameFixture
{
protected:
    void StartMatch()
    {
        Seconds(0.5f);
        Button* play = FindButton("PlayButton");
        ASSERT_NE(play, nullptr);
        Tap(*play);
        ASSERT_TRUE(RunUntil([&] { return Phase() == GamePhase::KICKOFF; }, 10.0f));
        Seconds(1.0f);
    }

    static void Press(glm::vec2 _Keys, bool _Down)
    {
        const auto key = [&](bool _Held, Key _Key) {
            if (_Held)
                _Down ? Input::KeyDown(_Key) : Input::KeyUp(_Key);
        };
        key(_Keys.x > 0.0f, Key::Right);
        key(_Keys.x < 0.0f, Key::Left);
        key(_Keys.y > 0.0f, Key::Up);
        key(_Keys.y < 0.0f, Key::Down);
    }

    // One leg of steering, held for its time and then let go for half a second.
    void Run(Steer _Steer, const Leg& _Leg)
    {
        const glm::vec2 centre(float(Input::ScreenWidth()) * 0.5f, float(Input::ScreenHeight()) * 0.5f);
        const glm::vec2 unit = glm::dot(_Leg.m_Direction, _Leg.m_Direction) > 1.0f ? glm::normalize(_Leg.m_Direction) : _Leg.m_Direction;
        const glm::vec2 dragged = centre + unit * (float(Input::ScreenWidth()) * PlayerController::c_PadReachScreenWidthPercent);
        const int frames = FramesFor(_Leg.m_Seconds);
        for (int frame = 0; frame < frames; ++frame)
        {
            switch (_Steer)
            {
            case Steer::Drag: frame == 0 ? Input::PointerDown(centre) : Input::PointerMove(dragged); break;
            case Steer::Keys:
                if (frame == 0)
                    Press(_Leg.m_Direction, true);
                break;
            case Steer::Stick:
                if (frame == 0)
                    Input::SetStick(unit);
                break;
            }
            Frames(1);
        }
        switch (_Steer)
        {
        case Steer::Drag: Input::PointerUp(dragged); break;
        case Steer::Keys: Press(_Leg.m_Direction, false); break;
        case Steer::Stick: Input::SetStick(glm::vec2(0.0f)); break;
        }
        Seconds(0.5f);
    }

    Outcome Play(Steer _Steer, const std::vector<Leg>& _Legs)
    {
        Restart();
        StartMatch();
        for (const Leg& leg : _Legs)
            Run(_Steer, leg);
        Outcome outcome;
        Player* user = PlayerManager::Instance()->User();
        EXPECT_NE(user, nullptr);
        outcome.m_User = user ? user->GetTransform().Position() : glm::vec3(0.0f);
        outcome.m_Ball = Ball::Instance()->GetTransform().Position();
        outcome.m_ScoreA = GameManager::Instance()->ScoreTeamA();
        outcome.m_ScoreB = GameManager::Instance()->ScoreTeamB();
        outcome.m_TimeLeft = GameManager::Instance()->TimeLeft();
        outcome.m_Phase = Phase();
        outcome.m_Random = Random::Value();
        return outcome;
    }
};

TEST_F(DesktopControlsTest, KeysAndStickRunAsTheSameDrag)
{
    // A diagonal, a stop, a turn, and a stick barely pushed (inside the dead zone: the runner keeps
    // its last direction, as under a finger that hardly moved).
    const std::vector<Leg> legs{{{1.0f, 1.0f}, 2.0f}, {{-1.0f, 0.0f}, 1.5f}, {{0.0f, 1.0f}, 1.0f}};
    const Outcome drag = Play(Steer::Drag, legs);
    const Outcome keys = Play(Steer::Keys, legs);
    const Outcome stick = Play(Steer::Stick, legs);
    for (const Outcome* other : {&keys, &stick})
    {
        EXPECT_EQ(other->m_User, drag.m_User);
        EXPECT_EQ(other->m_Ball, drag.m_Ball);
        EXPECT_EQ(other->m_ScoreA, drag.m_ScoreA);
        EXPECT_EQ(other->m_ScoreB, drag.m_ScoreB);
        EXPECT_EQ(other->m_TimeLeft, drag.m_TimeLeft);
        EXPECT_EQ(other->m_Phase, drag.m_Phase);
        EXPECT_EQ(other->m_Random, drag.m_Random);
    }
    // And the steering mattered: left alone, the runner ends elsewhere.
    const Outcome idle = Play(Steer::Drag, {{{0.0f, 0.0f}, 4.5f}});
    EXPECT_NE(idle.m_User, drag.m_User);
}

TEST_F(DesktopControlsTest, AStickInsideTheDeadZoneIsNoDirection)
{
    const float inside = PlayerController::c_DeadZoneScreenWidthPercent / PlayerController::c_PadReachScreenWidthPercent * 0.9f;
    const Outcome idle = Play(Steer::Drag, {{{0.0f, 0.0f}, 2.0f}});
    const Outcome barely = Play(Steer::Stick, {{{0.0f, inside}, 2.0f}});
    EXPECT_EQ(barely.m_User, idle.m_User);
    const Outcome pushed = Play(Steer::Stick, {{{0.0f, inside * 2.0f}, 2.0f}});
    EXPECT_NE(pushed.m_User, idle.m_User);
}

TEST_F(DesktopControlsTest, PausedEveryClockStandsStillUntilAPress)
{
    Boot();
    StartMatch();
    GameManager* match = GameManager::Instance();
    ASSERT_TRUE(match->IsClockRunning());
    // A delayed action on real time, due in half a second.
    bool ran = false;
    ActionDelayManager::Instance()->DelayAction(0.5f, [&] { ran = true; }, false);

    Input::KeyDown(Key::Up); // held as the window loses focus
    Frames(1);
    const int timeLeft = match->TimeLeft();
    const float gameTime = Time::GameTime();
    const float realTime = Time::UnscaledTime();
    m_Engine->SetPaused(true);
    Seconds(20.0f);
    EXPECT_EQ(match->TimeLeft(), timeLeft);
    EXPECT_EQ(Time::GameTime(), gameTime);
    EXPECT_EQ(Time::UnscaledTime(), realTime);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Phase(), GamePhase::KICKOFF);

    // A press wakes it, and is spent on waking: the key does not steer, and the clock goes on
    // from where it stood.
    Input::KeyDown(Key::Return);
    Frames(1);
    EXPECT_FALSE(m_Engine->IsPaused());
    EXPECT_FALSE(Input::GetKey(Key::Up));
    Seconds(0.6f);
    EXPECT_TRUE(ran);
    EXPECT_GT(Time::GameTime(), gameTime);
    EXPECT_LE(timeLeft - match->TimeLeft(), 1 + int(0.6f * 3.0f));
}

TEST_F(DesktopControlsTest, ReturnPressesTheMainButtonAndEscapeGoesBack)
{
    Boot();
    Seconds(0.5f);
    EXPECT_EQ(ScreenKeys::Target(ScreenKeys::Role::Back), nullptr) << "the main menu has no back";
    // The shop, opened from the menu, goes back with Escape; Play starts with Return.
    FindButton("ShopButton")->Click();
    Seconds(1.0f);
    ASSERT_EQ(Phase(), GamePhase::SHOP);
    const auto escape = [&] {
        Input::KeyDown(Key::Escape);
        Frames(1);
        Input::KeyUp(Key::Escape);
        Seconds(1.0f);
    };
    // The shop's native advert lies beside the shop, not over it: one Escape leaves the shop.
    ASSERT_TRUE(FindButton("NativeCloseButton") && FindButton("NativeCloseButton")->GetGameObject().ActiveInHierarchy()) << "the advert shows";
    ASSERT_NE(ScreenKeys::Target(ScreenKeys::Role::Back), nullptr);
    EXPECT_EQ(ScreenKeys::Target(ScreenKeys::Role::Back)->GetGameObject().Name(), "BackButton");
    escape();
    EXPECT_EQ(Phase(), GamePhase::MAIN_MENU);
    Input::KeyDown(Key::Return);
    Frames(1);
    Input::KeyUp(Key::Return);
    EXPECT_TRUE(RunUntil([&] { return Phase() == GamePhase::KICKOFF; }, 5.0f));
}
} // namespace
} // namespace Sidestep::Testing
