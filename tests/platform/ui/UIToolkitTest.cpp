/*
 * Drives canvas anchors, buttons, a row, text fields and tweens as a player would, with no window.
 * A test builds widgets under the fixture's canvas, feeds presses, keys or text to Input, runs
 * frames so that the widgets take them in, then reads counters, texts and widget state. Positions
 * are in units of the 1080x1920 reference and are converted to screen pixels before they reach
 * Input. Input and the time scale are shared by the whole process, so the tests put them back for
 * whoever runs next.
 */
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Refusal.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UITree.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
class UIToolkit : public EngineFixture
{
protected:
    // The base comes first, as the canvas is made in the engine it sets up. A 540x960 screen is
    // exactly half the reference, so one pixel is two units.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Reset();
        Input::SetScreenSize(540, 960);
        m_Canvas = GameObject::Create("Canvas")->AddComponent<UICanvas>();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Input::Reset();
    }

    // The handler keeps a reference to _Clicks, so the counter must live as long as the button can
    // be clicked. _Position counts from the parent's centre, in reference units.
    Button* MakeButton(Transform& _Parent, const std::string& _Name, glm::vec2 _Position, int& _Clicks)
    {
        GameObject* object = GameObject::Create(_Name, &_Parent);
        object->AddComponent<Image>()->SetAnchor({0.5f, 0.5f}).SetPosition(_Position).SetSize({200.0f, 100.0f});
        Button* button = object->AddComponent<Button>();
        button->onClick.Add([&_Clicks] { ++_Clicks; });
        return button;
    }

    // Press and release fall in separate frames, so the widgets see the press held before it ends.
    // The reference centre (540, 960) becomes pixel (270, 480) on the fixture's screen.
    void Tap(glm::vec2 _Reference)
    {
        const glm::vec2 pixel = ReferenceToScreen(_Reference);
        Input::PointerDown(pixel);
        Frames(1);
        Input::PointerUp(pixel);
        Frames(1);
    }

    UICanvas* m_Canvas = nullptr;
};

TEST_F(UIToolkit, AnchorsFollowTheScreenEdgesAndTheCanvasCentresTheReferenceColumn)
{
    // A 4:3-wide screen: the 1920 height fills it, the canvas is 2560 wide, centred on the 1080 column.
    Input::SetScreenSize(1440, 1080);
    GameObject* corner = GameObject::Create("Corner", &m_Canvas->GetTransform());
    UIElement* element = corner->AddComponent<UIElement>();
    // With the pivot in the element's own top right corner, that corner sits at the anchor plus
    // the position, whatever the size.
    element->SetAnchor({1.0f, 1.0f}).SetPivot({1.0f, 1.0f}).SetPosition({-10.0f, -10.0f}).SetSize({100.0f, 50.0f});
    const UIRect rect = element->Rect();
    // 1080 pixels for 1920 units is a scale of 0.5625, and 1440 / 0.5625 = 2560 units. The right
    // edge lies half of that, 1280, from the column's centre at 540, and the position takes 10
    // off: 1810.
    EXPECT_FLOAT_EQ(rect.Max().x, 540.0f + 1280.0f - 10.0f);
    EXPECT_FLOAT_EQ(rect.Max().y, 1910.0f);
    EXPECT_FLOAT_EQ(ScreenToReference({720.0f, 540.0f}).x, 540.0f);
    EXPECT_FLOAT_EQ(ReferenceToScreen(ScreenToReference({33.0f, 77.0f})).y, 77.0f);
}

// The counters are not reset between taps, so each expected value is the total so far.
TEST_F(UIToolkit, TheTopmostWidgetTakesTheTapAndGroupsDecideWhoMayTakeIt)
{
    int below = 0;
    int above = 0;
    Button* lower = MakeButton(m_Canvas->GetTransform(), "Below", {0.0f, 0.0f}, below);
    GameObject* panel = GameObject::Create("Panel", &m_Canvas->GetTransform());
    // Anchored to all four edges with no extra size, the panel covers the whole canvas. "Above"
    // therefore has the same centre as "Below" and lies over it.
    panel->AddComponent<UIElement>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}).SetSize({0.0f, 0.0f});
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    MakeButton(panel->GetTransform(), "Above", {0.0f, 0.0f}, above);
    const glm::vec2 centre = lower->Rect().Center();

    Tap(centre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0) << "the button drawn over it takes the tap";

    group->Set(1.0f, false, true);
    Tap(centre);
    // The sum is still 1 from the first tap, so neither button got this one.
    EXPECT_EQ(above + below, 1) << "a group that blocks but is not interactable swallows the tap";

    group->Set(0.0f, false, false);
    Tap(centre);
    EXPECT_EQ(below, 1) << "a group that does not block lets the tap through";

    // The group still lets taps through, so it is the button's own switch that stops this one.
    lower->SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(below, 1);
}

// With no window the frame loop lays no row out; a tap must still meet the children where the row
// puts them, also right after the row changed.
TEST_F(UIToolkit, ARowIsLaidOutForATapWithoutAWindow)
{
    GameObject* row = GameObject::Create("Row", &m_Canvas->GetTransform());
    row->AddComponent<Image>()->SetAnchor({0.5f, 0.5f}).SetSize({1000.0f, 100.0f});
    row->AddComponent<HorizontalLayout>()->m_Spacing = 0.0f;
    int left = 0;
    int right = 0;
    // Both buttons are made at the same position, so it is the row that has to move them apart.
    Button* first = MakeButton(row->GetTransform(), "Left", {0.0f, 0.0f}, left);
    MakeButton(row->GetTransform(), "Right", {0.0f, 0.0f}, right);
    const glm::vec2 centre(540.0f, 960.0f);

    // Two 200-wide buttons side by side, centred: the left one ends where the right one starts.
    Tap(centre + glm::vec2(-100.0f, 0.0f));
    // The pair spans 340 to 740 across, with the shared edge at 540. The taps at 440 and 640 hit
    // the middle of each button.
    Tap(centre + glm::vec2(100.0f, 0.0f));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);

    // The left one hidden: the right one closes up to the centre at once.
    first->GetGameObject().SetActive(false);
    // Alone, the right button spans 440 to 640. The tap lands on 540, and no frame runs between
    // hiding the left one and the press.
    Tap(centre);
    EXPECT_EQ(right, 2);
}

TEST_F(UIToolkit, AClickNeedsPressAndReleaseInsideAndThePressShowsWhileHeld)
{
    int clicks = 0;
    Button* button = MakeButton(m_Canvas->GetTransform(), "Button", {0.0f, 0.0f}, clicks);
    const glm::vec2 inside = ReferenceToScreen(button->Rect().Center());
    // The button reaches 100 units to each side of its centre, so 400 is clear of it and, at 940
    // of 1080, still on the screen.
    const glm::vec2 outside = ReferenceToScreen(button->Rect().Center() + glm::vec2(400.0f, 0.0f));
    Input::PointerDown(inside);
    Frames(1);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_LT(button->Element().m_Scale.x, 1.0f);
    Input::PointerUp(outside);
    Frames(1);
    EXPECT_EQ(clicks, 0) << "released away from the button";
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FLOAT_EQ(button->Element().m_Scale.x, 1.0f);
    Input::PointerDown(outside);
    Frames(1);
    Input::PointerUp(inside);
    Frames(1);
    EXPECT_EQ(clicks, 0) << "pressed elsewhere";
}

// A finger still on a button when its scene is unloaded (Return pressed the screen's main button, say):
// the button lets go of its press look without making a new element on the object being freed.
TEST_F(UIToolkit, AButtonHeldWhileItsSceneGoesLeavesNothingBehind)
{
    std::vector<std::string> refused;
    // The handler writes to a local, so the previous one is kept and put back before the test
    // ends.
    Refusal::Handler previous = Refusal::SetHandler([&refused](std::string_view _What) { refused.emplace_back(_What); });
    int clicks = 0;
    Button* button = MakeButton(m_Canvas->GetTransform(), "Button", {0.0f, 0.0f}, clicks);
    Input::PointerDown(ReferenceToScreen(button->Rect().Center()));
    Frames(1);
    ASSERT_TRUE(button->IsPressed());
    // No release is sent: the scene goes while the button still counts as pressed.
    Scene::Current().Unload(false);
    Refusal::SetHandler(std::move(previous));
    EXPECT_EQ(refused, std::vector<std::string>{});
    EXPECT_TRUE(Scene::Current().FindObjectsOfType<UIElement>().empty());
    // The pointer is still down here, and frames must run on with no button left to take it.
    Frames(2);
}

TEST_F(UIToolkit, TypedTextIsSanitisedAndBackspaceRemovesWholeCharacters)
{
    struct Case
    {
        std::string m_In;
        int m_Limit;
        std::string m_Out;
    };
    // The limit counts characters, not bytes: "你好世界" is 12 bytes and is cut to three characters, 9
    // bytes. \xe4\xbd begins a three-byte character that lacks its last byte, and \xc0\xaf spells
    // '/' in two bytes, which UTF-8 forbids.
    const Case cases[] = {
        {"Sam", 16, "Sam"},
        {"a\nb\tc\x7f", 16, "abc"},
        {"你好世界", 3, "你好世"},
        {"ab\xe4\xbd", 16, "ab"},    // a cut-off character
        {"\x80x\xff", 16, "x"},      // stray bytes
        {"\xc0\xaf", 16, ""},        // an overlong slash
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputField::Sanitise(c.m_In, c.m_Limit), c.m_Out) << c.m_In;

    GameObject* object = GameObject::Create("Field", &m_Canvas->GetTransform());
    InputField* field = object->AddComponent<InputField>();
    field->SetSize({600.0f, 120.0f});
    std::vector<std::string> changes;
    field->onValueChanged.Add([&](const std::string& _Value) { changes.push_back(_Value); });
    // A field takes text while it has the focus, so the tap comes before the typing.
    Tap(field->Rect().Center());
    ASSERT_TRUE(field->IsFocused());
    Input::Text("李白");
    Frames(1);
    Input::KeyDown(Key::Backspace);
    Frames(1);
    Input::KeyUp(Key::Backspace);
    EXPECT_EQ(field->GetText(), "李");
    // One call for each change, with the new text. The single Backspace took off the three bytes
    // of one character.
    EXPECT_EQ(changes, (std::vector<std::string>{"李白", "李"}));
    // The field is 120 high, so 600 above its centre is outside it.
    Tap(field->Rect().Center() + glm::vec2(0.0f, 600.0f));
    EXPECT_FALSE(field->IsFocused()) << "a tap elsewhere ends editing";
    Input::Text("x");
    Frames(1);
    EXPECT_EQ(field->GetText(), "李");
}

// A slow frame can hold several keystrokes: each Backspace counts, in order with the letters typed
// between them.
TEST_F(UIToolkit, EveryKeystrokeOfASlowFrameCounts)
{
    GameObject* object = GameObject::Create("Field", &m_Canvas->GetTransform());
    InputField* field = object->AddComponent<InputField>();
    field->SetSize({600.0f, 120.0f});
    Tap(field->Rect().Center());
    ASSERT_TRUE(field->IsFocused());
    Input::Text("Samuel");
    Frames(1);
    // All three presses fall between two frames. Looking just at whether the key is down when the
    // frame runs would find none of them.
    for (int press = 0; press < 3; ++press)
    {
        Input::KeyDown(Key::Backspace);
        Input::KeyUp(Key::Backspace);
    }
    Frames(1);
    EXPECT_EQ(field->GetText(), "Sam");
    EXPECT_EQ(Input::KeyPressCount(Key::Backspace), 3);
    // In order, "Sam" becomes "Samx", "Sam", then "Sammy". Handling all letters before the key
    // would give "Samxm", and the key before the letters "Saxmy".
    Input::Text("x");
    Input::KeyDown(Key::Backspace);
    Input::KeyUp(Key::Backspace);
    Input::Text("my");
    Frames(1);
    EXPECT_EQ(field->GetText(), "Sammy");
}

TEST_F(UIToolkit, EveryEaseLandsOnItsEndsAndElasticInOutOvershootsBothWays)
{
    // Runs over the enum's values, so it covers every ease as long as Linear stays the first and
    // OutBounce the last.
    for (int e = int(Ease::Linear); e <= int(Ease::OutBounce); ++e)
    {
        EXPECT_FLOAT_EQ(Evaluate(Ease(e), 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(Ease(e), 1.0f), 1.0f) << e;
    }
    // Starting at the ends of the normal range, these move only if the curve leaves it, which the
    // strict comparisons below then see.
    float lowest = 0.0f;
    float highest = 1.0f;
    for (int i = 1; i < 100; ++i)
    {
        lowest = std::min(lowest, Evaluate(Ease::InOutElastic, float(i) / 100.0f));
        highest = std::max(highest, Evaluate(Ease::InOutElastic, float(i) / 100.0f));
    }
    EXPECT_LT(lowest, 0.0f);
    EXPECT_GT(highest, 1.0f);
    EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.5f), 0.5f, 1e-4f);
}

TEST_F(UIToolkit, TweensRunOnRealTimeInSequenceAndDieWithTheirTarget)
{
    // Game time stands still for the whole test, so whatever moves runs on real time.
    Time::SetTimeScale(0.0f);
    GameObject* object = GameObject::Create("Bar", &m_Canvas->GetTransform());
    Image* image = object->AddComponent<Image>();
    image->m_FillAmount = 0.0f;
    std::vector<std::string> order;
    auto sequence = Tweens::PlaySequence();
    sequence->Append(Tweens::FillAmount(*image, 1.0f, 0.5f));
    sequence->AppendCallback([&] { order.push_back("filled"); });
    sequence->AppendInterval(0.5f);
    sequence->OnComplete([&] { order.push_back("done"); });
    Frames(15); // a quarter of a second of real time, none of game time
    // 15 frames are 0.25 s, half of the 0.5 s fill. The value is 0.75 and not 0.5 because the
    // default ease slows towards its end, as 1 - (1 - 0.5)² does.
    EXPECT_NEAR(image->m_FillAmount, 0.75f, 0.05f);
    Frames(16);
    EXPECT_FLOAT_EQ(image->m_FillAmount, 1.0f);
    EXPECT_EQ(order, std::vector<std::string>{"filled"});
    // The fill and the interval take 1 s, or 60 frames. After 31 frames just the first callback
    // has run; 62 are past the end.
    Frames(31);
    EXPECT_EQ(order, (std::vector<std::string>{"filled", "done"}));
    EXPECT_EQ(Tweens::PlayingCount(), 0);

    bool completed = false;
    // Delay and run take 1.2 s, or 72 frames. The bar is destroyed after 30, in the middle of the
    // run, and 90 frames in all leave time enough for a surviving tween to complete.
    Tweens::Play(Tweens::FillAmount(*image, 0.0f, 1.0f))->SetDelay(0.2f).OnComplete([&] { completed = true; });
    Frames(30);
    GameObject::Destroy(object);
    Frames(60);
    EXPECT_FALSE(completed) << "a tween whose widget is gone stops without completing";
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    Time::SetTimeScale(1.0f);
}
} // namespace
} // namespace Sidestep::Testing
