/*
 * Feeds simulated touches, pointer moves and keys into the input kit and checks what its
 * controllers report. A controller and a recording listener sit on the same object; input is
 * queued through Input, a frame is run, and the listener's lists then show the calls in order.
 * Since reports are made per frame, the number of frames between two inputs decides how many
 * entries a test expects. The pinch demo and the depth check need no input and are called
 * directly.
 */
#include "ai/input/DirectionController.h"
#include "ai/input/PinchController.h"
#include "ai/input/SwipeController.h"
#include "ai/input/TapController.h"
#include "ai/input/TouchDirectionController.h"
#include "ai/input/demo/Player_Pinch.h"
#include "ai/input/demo/Player_Views.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Sidestep
{
namespace
{
// Records every call it receives, in order.
class RecordingListener : public Component,
                          public IDirectionController,
                          public ISwipeController,
                          public ITouchDirectionController,
                          public IPinchController,
                          public ITapController
{
public:
    // Taps share the list of the 3D moves, so a test reading it should use just one of the two
    // kinds of controller.
    void OnTap(glm::vec3 _Pos) override { m_Moves3.push_back(_Pos); }
    void OnStartMove() override { m_Calls.push_back("start"); }
    void OnMove(glm::vec3 _Offset) override { m_Moves3.push_back(_Offset); }
    void OnEndMove() override { m_Calls.push_back("end"); }
    // The interfaces reuse the same method names, and the parameter type decides which overload is
    // called. Positions and offsets are cut to whole numbers here so that they can be compared as
    // text.
    void OnStartMove(float _Pos) override { m_Calls.push_back("start " + std::to_string(int(_Pos))); }
    void OnMove(float _Offset) override { m_Calls.push_back("move " + std::to_string(int(_Offset))); }
    void OnEndMove(float _Pos) override { m_Calls.push_back("end " + std::to_string(int(_Pos))); }
    void OnMove(glm::vec2 _Offset) override { m_Moves2.push_back(_Offset); }
    void OnPinchIn(float _Offset) override { m_Calls.push_back("in"); m_Pinch = _Offset; }
    void OnPinchOut(float _Offset) override { m_Calls.push_back("out"); m_Pinch = _Offset; }

    std::vector<std::string> m_Calls;
    std::vector<glm::vec3> m_Moves3;
    std::vector<glm::vec2> m_Moves2;
    float m_Pinch = 0.0f;
};

class InputKitTest : public Testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::SetScreenSize(800, 600);
    }

    template <typename TController>
    TController& Make()
    {
        GameObject* object = GameObject::Create("Kit");
        // The controller is never handed the listener, so it has to find it on the shared object.
        // The listener goes on first to be there when the controller is added. Each call replaces
        // m_Listener.
        m_Listener = object->AddComponent<RecordingListener>();
        return *object->AddComponent<TController>();
    }

    RecordingListener* m_Listener = nullptr;
};

TEST_F(InputKitTest, PinchNeedsExactlyTwoTouchesAndSpreadingIsAPinchOut)
{
    Make<PinchController>().SetSensitivity(0.1f);
    Input::TouchDown(0, {100, 100});
    Frames(1);
    Input::TouchMove(0, {90, 100});
    Frames(1);
    EXPECT_TRUE(m_Listener->m_Calls.empty()) << "one touch";

    Input::TouchDown(1, {200, 100});
    Frames(1);
    EXPECT_TRUE(m_Listener->m_Calls.empty()) << "two touches at rest";

    // Fingers spread by 10 + 10 pixels: the reference points lie that far further out again.
    Input::TouchMove(0, {80, 100});
    Input::TouchMove(1, {210, 100});
    Frames(1);
    ASSERT_EQ(m_Listener->m_Calls, std::vector<std::string>{"out"});
    // The gap between the fingers grows from 110 to 130 pixels, and 20 pixels at a sensitivity of
    // 0.1 give 2.0.
    EXPECT_NEAR(m_Listener->m_Pinch, 2.0f, 1e-4f);

    Input::TouchMove(0, {85, 100});
    Input::TouchMove(1, {205, 100});
    Frames(1);
    // Now the gap shrinks from 130 to 120. The earlier "out" is still in the list, so the last
    // entry is the one to look at.
    EXPECT_EQ(m_Listener->m_Calls.back(), "in");

    Input::TouchDown(2, {300, 300});
    Frames(1);
    // Cleared after the third finger is down, so what follows is judged on the move alone. With
    // two touches this move would have been a pinch out.
    m_Listener->m_Calls.clear();
    Input::TouchMove(0, {60, 100});
    Frames(1);
    EXPECT_TRUE(m_Listener->m_Calls.empty()) << "three touches";
}

TEST_F(InputKitTest, PinchSensitivityStaysInItsAuthoredRange)
{
    PinchController& pinch = Make<PinchController>();
    EXPECT_FLOAT_EQ(pinch.Sensitivity(), 0.01f);
    // Values outside 0.01 to 0.5 are pulled to the nearer end instead of being refused, and the
    // default is the lower end.
    pinch.SetSensitivity(2.0f);
    EXPECT_FLOAT_EQ(pinch.Sensitivity(), 0.5f);
    pinch.SetSensitivity(0.0f);
    EXPECT_FLOAT_EQ(pinch.Sensitivity(), 0.01f);
}

TEST_F(InputKitTest, PinchedObjectNeverShrinksBelowZero)
{
    GameObject* object = GameObject::Create("Pinched");
    Player_Pinch* pinch = object->AddComponent<Player_Pinch>();
    pinch->OnPinchOut(0.5f);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().z, 1.5f);
    // The scale is 1.5 at this point, so taking 4 away would give -2.5 and turn the object inside
    // out; it stops at zero on all axes.
    pinch->OnPinchIn(4.0f);
    EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(0.0f));
}

TEST_F(InputKitTest, TouchDirectionReportsZeroAtRestAndAUnitVectorWhenMoved)
{
    Make<TouchDirectionController>();
    Input::PointerDown({100, 100});
    // Two frames, the press and one at rest, and each of them reports a zero.
    Frames(2);
    Input::PointerMove({100, 400});
    Frames(1);
    Input::PointerUp({100, 400});
    Frames(1);
    // One report for every frame from press to release, both included: two at rest, one moved, one
    // on release.
    ASSERT_EQ(m_Listener->m_Moves2.size(), 4u);
    EXPECT_EQ(m_Listener->m_Moves2[0], glm::vec2(0.0f));
    EXPECT_EQ(m_Listener->m_Moves2[1], glm::vec2(0.0f));
    EXPECT_NEAR(m_Listener->m_Moves2[2].y, 1.0f, 1e-6f);
    EXPECT_EQ(m_Listener->m_Moves2[3], glm::vec2(0.0f)) << "the release is the new anchor";
}

TEST_F(InputKitTest, SwipeFollowsTheSwipeOnScreen)
{
    // The release frame still moves before it ends.
    Make<SwipeController>().SetSensitivity(2.0f);
    Input::PointerDown({100, 50});
    Frames(1);
    Input::PointerMove({130, 80});
    Frames(1);
    Input::PointerUp({150, 10});
    Frames(1);
    // Only x counts, and each move is measured from the previous frame: 130 - 100 = 30 and 150 -
    // 130 = 20, doubled by the sensitivity to 60 and 40. The end reports the raw position 150,
    // unscaled.
    EXPECT_EQ(m_Listener->m_Calls, (std::vector<std::string>{"start 100", "move 0", "move 60", "move 40", "end 150"}));
}

TEST_F(InputKitTest, JoystickOffsetIsMeasuredOnItsPlaneAndShapedByTheCurve)
{
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->AddComponent<Camera>()->SetMain(true);
    // The joystick object stays at the origin, which puts its plane 10 in front of the camera.
    cameraObject->GetTransform().SetPosition({0, 0, -10});

    DirectionController& joystick = Make<DirectionController>();
    // Offsets below 0.5 give nothing and 2 or more give full strength. The curve is a straight
    // line from 0 to 1, so it does not alter the strength in between.
    joystick.Configure(0.5f, 2.0f, ResponseCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}));
    const glm::vec2 centre(400, 300);
    Input::PointerDown(centre);
    Frames(1);
    // A small move inside the minimum distance gives no strength; a far one is capped at 1.
    Input::PointerMove(centre + glm::vec2(2, 0));
    Frames(1);
    Input::PointerMove(centre + glm::vec2(0, 400));
    Frames(1);
    Input::PointerUp(centre);
    Frames(1);

    EXPECT_EQ(m_Listener->m_Calls, (std::vector<std::string>{"start", "end"}));
    // Press, small move, far move and release each report one offset. The direction of the far one
    // is plain +y because the camera is not turned.
    ASSERT_EQ(m_Listener->m_Moves3.size(), 4u);
    EXPECT_EQ(m_Listener->m_Moves3[0], glm::vec3(0.0f)) << "press frame";
    EXPECT_EQ(m_Listener->m_Moves3[1], glm::vec3(0.0f)) << "inside the minimum distance";
    EXPECT_NEAR(m_Listener->m_Moves3[2].y, 1.0f, 1e-5f);
    EXPECT_NEAR(m_Listener->m_Moves3[2].x, 0.0f, 1e-5f);
    EXPECT_FALSE(joystick.IsMoving());
}

TEST_F(InputKitTest, TapPositionIsExpressedAsThePositionTypeSays)
{
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->AddComponent<Camera>()->SetMain(true);
    TapController& tap = Make<TapController>();
    // With the camera at the origin, the object's depth of 10 decides how far out the WORLD
    // position lies.
    tap.GetTransform().SetPosition({0, 0, 10});
    const InputController::PositionType types[] = {InputController::PositionType::SCREEN, InputController::PositionType::SCREEN_PERCENT,
                                                   InputController::PositionType::WORLD};
    for (InputController::PositionType type : types)
    {
        tap.SetPositionType(type);
        Input::PointerDown({400, 300});
        Frames(1);
        Input::PointerUp({400, 300});
        Frames(1);
    }
    // Three taps of two frames each leave three entries, so a tap is reported once and not on both
    // press and release.
    ASSERT_EQ(m_Listener->m_Moves3.size(), 3u);
    EXPECT_EQ(m_Listener->m_Moves3[0], glm::vec3(400, 300, 0));
    // 400 of 800 and 300 of 600 pixels: the percent form runs from 0 to 1, not to 100.
    EXPECT_EQ(m_Listener->m_Moves3[1], glm::vec3(0.5f, 0.5f, 0));
    // The screen centre at the object's depth in front of the camera.
    EXPECT_NEAR(glm::distance(m_Listener->m_Moves3[2], glm::vec3(0, 0, 10)), 0.0f, 1e-4f);
}

TEST_F(InputKitTest, ViewsStepRoundOnTheRightArrow)
{
    Player_Views* views = GameObject::Create("Views")->AddComponent<Player_Views>();
    GameObject* menu = GameObject::Create("Menu");
    GameObject* hud = GameObject::Create("HUD");
    GameObject* stars = GameObject::Create("Stars");
    // The menu is the view shown at the start, so the others have to be hidden by hand to match
    // it.
    hud->SetActive(false);
    stars->SetActive(false);
    int starsShown = 0;
    views->AddView(menu);
    views->AddView(hud);
    views->AddView(stars, [&starsShown] { ++starsShown; });

    for (int press = 0; press < 3; ++press)
    {
        Input::KeyDown(Key::Right);
        Frames(1);
        // The key is released for a frame so that the next pass counts as a new press.
        Input::KeyUp(Key::Right);
        Frames(1);
    }
    // Three presses: HUD, stars, and round to the menu again.
    EXPECT_EQ(views->CurrentIndex(), 0);
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_FALSE(stars->ActiveSelf());
    // The index goes 0, 1, 2, 0 and passes the stars once, so their callback runs once.
    EXPECT_EQ(starsShown, 1);
}

TEST_F(InputKitTest, DepthIsMeasuredAlongTheCameraAxisAndNeverNegative)
{
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->AddComponent<Camera>()->SetMain(true);
    DirectionController& kit = Make<DirectionController>();
    kit.GetTransform().SetPosition({30, 5, 12});
    // The offsets of 30 and 5 across the view are left out; the straight distance would be about
    // 32.7.
    EXPECT_NEAR(kit.GetDepth(), 12.0f, 1e-5f);
    kit.GetTransform().SetPosition({30, 5, -7});
    // A point 7 behind the camera gives 7, the size of the depth without its sign.
    EXPECT_NEAR(kit.GetDepth(), 7.0f, 1e-5f);
}
} // namespace
} // namespace Sidestep
