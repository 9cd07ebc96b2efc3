#include "ai/PlayerController.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Sidestep
{
namespace
{
class PlayerControllerTest : public Testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::SetScreenSize(800, 600);
    }

    PlayerController& MakeController()
    {
        m_Controller = GameObject::Create("Runner")->AddComponent<PlayerController>();
        m_Controller->OnInputDown.Add([this](glm::vec2 _Pos) { m_Events.push_back("down"); });
        m_Controller->OnInputUp.Add([this](glm::vec2 _Pos) { m_Events.push_back("up"); });
        m_Controller->OnDirectionReceived.Add([this](glm::vec2 _Direction) {
            m_Events.push_back("direction");
            m_LastDirection = _Direction;
        });
        return *m_Controller;
    }

    void MakeCamera(const glm::vec3& _EulerDegrees)
    {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->AddComponent<Camera>()->SetMain(true);
        camera->GetTransform().SetRotation(EulerToQuat(_EulerDegrees));
    }

    // Presses at _From, then drags to _To and holds there for one frame; the events of the drag
    // frame only are kept.
    void Drag(glm::vec2 _From, glm::vec2 _To)
    {
        Input::PointerDown(_From);
        Frames(1);
        m_Events.clear();
        m_LastDirection.reset();
        Input::PointerMove(_To);
        Frames(1);
    }

    PlayerController* m_Controller = nullptr;
    std::vector<std::string> m_Events;
    std::optional<glm::vec2> m_LastDirection;
};

TEST_F(PlayerControllerTest, DeadZoneIsThreePercentOfTheScreenWidthSquared)
{
    PlayerController& controller = MakeController();
    EXPECT_FLOAT_EQ(controller.SqrDeadZone(), 576.0f);
    // Fixed at creation: a later resize changes what DefineSqrDeadZone answers, not the stored zone.
    Input::SetScreenSize(1000, 600);
    EXPECT_FLOAT_EQ(controller.DefineSqrDeadZone(), 900.0f);
    EXPECT_FLOAT_EQ(controller.SqrDeadZone(), 576.0f);
}

TEST_F(PlayerControllerTest, DeadZoneIsStrict)
{
    MakeController();
    // 24 pixels is exactly the radius: no direction. 25 is beyond it.
    Drag({100, 100}, {124, 100});
    EXPECT_TRUE(m_Events.empty());
    Input::PointerUp({124, 100});
    Frames(1);

    Drag({100, 100}, {125, 100});
    ASSERT_TRUE(m_LastDirection.has_value());
    EXPECT_NEAR(m_LastDirection->x, 1.0f, 1e-5f);
    EXPECT_NEAR(m_LastDirection->y, 0.0f, 1e-5f);
}

TEST_F(PlayerControllerTest, PressAndReleaseInOneFrameRaiseDownThenUpAndNoDirection)
{
    MakeController();
    Input::PointerDown({10, 10});
    Input::PointerMove({300, 300});
    Input::PointerUp({300, 300});
    Frames(1);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"down", "up"}));
}

// A slow frame may hold the press and the first move of a drag: the anchor is still where the finger
// went down, so the runner steers at once instead of standing still.
TEST_F(PlayerControllerTest, PressAndMoveInOneFrameAnchorTheDragWhereTheFingerWentDown)
{
    MakeController();
    Input::PointerDown({100, 100});
    Input::PointerMove({100, 180});
    Frames(1);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"down", "direction"}));
    ASSERT_TRUE(m_LastDirection.has_value());
    EXPECT_NEAR(m_LastDirection->y, 1.0f, 1e-5f);
    EXPECT_EQ(m_Controller->StartPosition(), glm::vec2(100, 100));
}

TEST_F(PlayerControllerTest, DriftingBackIntoTheDeadZoneRaisesNothingUntilItLeavesAgain)
{
    MakeController();
    Drag({100, 100}, {100, 200});
    ASSERT_EQ(m_Events, (std::vector<std::string>{"direction"}));
    m_Events.clear();
    Input::PointerMove({105, 110});
    Frames(3);
    EXPECT_TRUE(m_Events.empty());
    // The anchor is still the press point, not where the finger left the zone.
    Input::PointerMove({40, 100});
    Frames(1);
    ASSERT_EQ(m_Events, (std::vector<std::string>{"direction"}));
    EXPECT_NEAR(m_LastDirection->x, -1.0f, 1e-5f);
    EXPECT_NEAR(m_LastDirection->y, 0.0f, 1e-5f);
}

TEST_F(PlayerControllerTest, DragIsTurnedByTheCamera)
{
    struct Case
    {
        glm::vec3 m_CameraEuler;
        glm::vec2 m_Drag;
        glm::vec2 m_Expected;
    };
    const Case cases[] = {
        // Facing +z, pitched 45 degrees down: up the screen comes out shorter than 1.
        {{45, 0, 0}, {0, 100}, {0.0f, 0.70710678f}},
        {{45, 0, 0}, {100, 0}, {1.0f, 0.0f}},
        // Turned to face +x: up the screen is world +x, right is world -z.
        {{0, 90, 0}, {0, 100}, {1.0f, 0.0f}},
        {{0, 90, 0}, {100, 0}, {0.0f, -1.0f}},
        // Facing the user's own end zone (team B's view).
        {{0, 180, 0}, {0, 100}, {0.0f, -1.0f}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "camera " << test.m_CameraEuler.y << ", drag " << test.m_Drag.x << "," << test.m_Drag.y);
        for (Camera* old : Scene::Current().FindObjectsOfType<Camera>())
            GameObject::Destroy(&old->GetGameObject());
        Frames(1);
        MakeCamera(test.m_CameraEuler);
        MakeController();
        Drag({400, 300}, glm::vec2(400, 300) + test.m_Drag);
        ASSERT_TRUE(m_LastDirection.has_value());
        EXPECT_NEAR(m_LastDirection->x, test.m_Expected.x, 1e-4f);
        EXPECT_NEAR(m_LastDirection->y, test.m_Expected.y, 1e-4f);
        Input::PointerUp({0, 0});
        GameObject::Destroy(&m_Controller->GetGameObject());
        Frames(1);
    }
}
} // namespace
} // namespace Sidestep
