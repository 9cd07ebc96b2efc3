/*
 * Checks how a screen fades in and out, when it accepts input, and how it hears about phase
 * changes, along with the clock text, the fade lengths and the instant switching of sub-views. The
 * fixture builds a phase machine, a canvas and a full-size screen with one button, then runs a
 * frame so that the tests start from a hidden, connected view. Fades advance with frames, so the
 * frame counts decide whether a check falls inside a fade or after it. Taps go through the
 * simulated pointer, and m_Clicks tells whether the button received them.
 */
#include "core/FSMManager.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UICanvas.h"
#include "support/EngineFixture.h"
#include "support/StandInWiring.h"
#include "ui/SubView.h"
#include "ui/View.h"
#include "ui/ViewTuning.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
namespace
{
// Keeps each phase it is told about, in order, so a test can check both what arrived and how
// often.
class TestView : public View<TestView>
{
public:
    std::vector<GamePhase> m_Phases;
    void OnGamePhaseChanged(GamePhase _Phase) override { m_Phases.push_back(_Phase); }
};

class ViewFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Reset();
        Input::SetScreenSize(540, 960);
        m_Fsm = GameObject::Create("FSM")->AddComponent<FSMManager>();
        // The phases are connected before the view exists, and the view is still expected to
        // receive the current phase.
        m_Wiring.ConnectPhases(*m_Fsm);
        GameObject* canvas = GameObject::Create("UI");
        canvas->AddComponent<UICanvas>();
        GameObject* screen = GameObject::Create("Screen", &canvas->GetTransform());
        // Anchors at opposite corners with a zero size stretch the screen over the whole canvas.
        screen->AddComponent<UIElement>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}).SetSize({0.0f, 0.0f});
        GameObject* buttonObject = GameObject::Create("Button", &screen->GetTransform());
        buttonObject->AddComponent<Image>()->SetSize({300.0f, 150.0f});
        m_Button = buttonObject->AddComponent<Button>();
        m_Button->onClick.Add([this] { ++m_Clicks; });
        m_View = screen->AddComponent<TestView>();
        Frames(1);
    }
    void TearDown() override
    {
        // The time scale is global, and one test sets it to 0; left so, it would freeze the tests
        // that follow.
        Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
        Input::Reset();
    }
    float Alpha() const { return m_View->Group()->m_Alpha; }
    // Press and release fall on separate frames so that the button sees both. A tap therefore
    // costs two frames, which count towards any running fade.
    void Tap()
    {
        const glm::vec2 pixel = ReferenceToScreen(m_Button->Rect().Center());
        Input::PointerDown(pixel);
        Frames(1);
        Input::PointerUp(pixel);
        Frames(1);
    }

    FSMManager* m_Fsm = nullptr;

    StandInWiring m_Wiring;
    TestView* m_View = nullptr;
    Button* m_Button = nullptr;
    int m_Clicks = 0;
};

TEST(ToMinutes, ClockTexts)
{
    // The negative rows matter because -5 / 60 is 0 in integer division: the minus sign has to be
    // written separately to give "-0:05".
    const std::pair<int, const char*> cases[] = {{0, "0:00"},    {5, "0:05"},    {59, "0:59"}, {60, "1:00"},
                                                 {75, "1:15"},   {600, "10:00"}, {-5, "-0:05"}, {-75, "-1:15"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ToMinutes(seconds), text) << seconds;
}

TEST(ViewTuning, FadeLengthsComeFromTheScreensDataWithTheDefaultsElsewhere)
{
    // TimeStopView has its own value of 0.2, while an unknown name falls back to 0.3 instead of
    // failing.
    EXPECT_FLOAT_EQ(ViewTuning::For("TimeStopView").m_FadeInDuration, 0.2f);
    EXPECT_FLOAT_EQ(ViewTuning::For("NoSuchScreen").m_FadeInDuration, 0.3f);
    EXPECT_FLOAT_EQ(ViewTuning::For("NoSuchScreen").m_FadeOutDuration, 0.3f);
    const AssetResult<ViewTuning> bad = Resources::Parse<ViewTuning>(R"({"m_FadeInDuration": -1})", "Bad.json");
    // Must be an ASSERT, as front() on an empty list of errors would be undefined.
    ASSERT_FALSE(bad.Ok());
    EXPECT_NE(bad.m_Errors.front().find("m_FadeInDuration"), std::string::npos);
}

TEST_F(ViewFixture, HiddenAtCreationAndListeningToThePhaseMachine)
{
    EXPECT_FALSE(m_View->IsVisible());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(m_View->Group()->m_Interactable);
    // Exactly one entry: the view learns the current phase once, without any change of phase
    // taking place.
    EXPECT_EQ(m_View->m_Phases, std::vector<GamePhase>{GamePhase::MAIN_MENU});
    m_View->Hide();
    EXPECT_FALSE(m_View->InTransition()) << "hiding a screen never shown does nothing";
}

TEST_F(ViewFixture, FadesRunOnRealTimeWhileTheGameIsFrozen)
{
    // With the scale at 0 scaled time stands still, so only a fade driven by real time can move.
    Time::SetTimeScale(0.0f);
    m_View->Show();
    Frames(9); // 0.15 s of the 0.3 s fade
    // One frame moves the alpha by (1/60) / 0.3, about 0.056, so the tolerance allows for one
    // frame either way.
    EXPECT_NEAR(Alpha(), 0.5f, 0.06f);
    EXPECT_FALSE(m_View->Group()->m_Interactable);
    EXPECT_FALSE(m_View->Group()->m_BlocksRaycasts);
    // 19 frames make about 0.32 s, just past the 0.3 s fade.
    Frames(10);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(m_View->Group()->m_Interactable);
    EXPECT_TRUE(m_View->Group()->m_BlocksRaycasts);

    m_View->Hide();
    Frames(1);
    // After one frame of fading out the alpha is about 0.94, which shows that the fade begins at
    // opaque and does not jump.
    EXPECT_GT(Alpha(), 0.9f);
    Frames(20);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(m_View->Group()->m_Interactable) << "only a finished fade-in gives input back";
}

TEST_F(ViewFixture, InterruptedFadesStartFromTheOppositeEnd)
{
    m_View->Show();
    // 30 frames are 0.5 s, so the first fade is over and the second Show meets a fully visible
    // screen.
    Frames(30);
    m_View->Show();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "showing a visible screen fades it in again from transparent";
    // After 6 frames the alpha is only about 0.33, so the 1.0 below is a deliberate jump and not a
    // value carried over.
    Frames(6);
    m_View->Hide();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "a fade-out begun during a fade-in starts from opaque";
}

TEST_F(ViewFixture, InputIsIgnoredDuringAFadeEvenAFadeIn)
{
    m_View->Show();
    // These 3 frames and the 2 of the tap end at about 0.08 s, well inside the fade-in. The 20
    // that follow carry it past 0.3 s.
    Frames(3);
    Tap();
    EXPECT_EQ(m_Clicks, 0);
    Frames(20);
    Tap();
    EXPECT_EQ(m_Clicks, 1);
    m_View->Hide();
    // The fade-out has only begun and the button is still almost opaque, yet the count must stay
    // at 1.
    Tap();
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ViewFixture, SubViewsShowAndHideAtOnce)
{
    GameObject* panel = GameObject::Create("Panel", &m_View->GetTransform());
    panel->AddComponent<CanvasGroup>();
    SubView* sub = panel->AddComponent<SubView>();
    // No frame runs between each switch and its checks, so a sub-view that faded would fail here.
    // The parent view is never shown, which does not affect the panel's own group.
    sub->SetVisible(true);
    EXPECT_FLOAT_EQ(sub->Canvas()->m_Alpha, 1.0f);
    EXPECT_TRUE(sub->Canvas()->m_Interactable && sub->Canvas()->m_BlocksRaycasts);
    sub->SetVisible(false);
    EXPECT_FLOAT_EQ(sub->Canvas()->m_Alpha, 0.0f);
    EXPECT_FALSE(sub->Canvas()->m_Interactable || sub->Canvas()->m_BlocksRaycasts);
}
} // namespace
} // namespace Sidestep::Testing
