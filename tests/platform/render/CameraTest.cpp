/*
 * Checks how a camera maps between world points, screen points and rays, and how the main camera
 * is chosen. The fixture fixes the screen at 540 by 960, so the centre is always (270, 480) unless
 * a test resizes it. Screen points carry their depth along the view direction in z, and that depth
 * is what lets them be turned back into world points. The screen size is shared through Input, so
 * it is saved before the change and restored afterwards.
 */
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Sidestep
{
namespace
{
class CameraTest : public Testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_SavedScreen = {Input::ScreenWidth(), Input::ScreenHeight()};
        Input::SetScreenSize(540, 960);
    }
    void TearDown() override
    {
        Input::SetScreenSize(m_SavedScreen.x, m_SavedScreen.y);
        EngineFixture::TearDown();
    }

    // Each call adds another object to the scene, and cameras from earlier calls stay there. A new
    // camera is neither tagged nor marked as main.
    Camera* MakeCamera(const glm::vec3& _Position, const glm::vec3& _Euler)
    {
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform().SetPosition(_Position);
        object->GetTransform().SetEulerAngles(_Euler);
        return object->AddComponent<Camera>();
    }

    glm::ivec2 m_SavedScreen{0};
};

TEST_F(CameraTest, LeftHandedWorldShowsPlusXOnTheRightAndPlusYAbove)
{
    Camera* camera = MakeCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    const glm::vec3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    // The z value is a distance in world units, not a normalised depth: a point 10 units ahead
    // gives 10, and one behind the camera gives a negative value.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    EXPECT_GT(camera->WorldToScreenPoint({1.0f, 0.0f, 10.0f}).x, 270.0f);
    EXPECT_GT(camera->WorldToScreenPoint({0.0f, 1.0f, 10.0f}).y, 480.0f);
    EXPECT_LT(camera->WorldToScreenPoint({0.0f, 0.0f, -3.0f}).z, 0.0f);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripFromAnyPose)
{
    struct Pose
    {
        glm::vec3 m_Position;
        glm::vec3 m_Euler;
    };
    const Pose poses[] = {{{0, 0, 0}, {0, 0, 0}}, {{0, 18, -30}, {35, 0, 0}}, {{5, 2, 7}, {10, 90, 0}}, {{-3, 40, 1}, {89, 180, 0}}};
    // The third value is the depth: {540, 960, 50} is the corner of the screen seen 50 units
    // ahead.
    const glm::vec3 screens[] = {{0, 0, 1}, {540, 960, 50}, {100, 700, 12.5f}, {270, 480, 0.5f}};
    for (const Pose& pose : poses)
    {
        Camera* camera = MakeCamera(pose.m_Position, pose.m_Euler);
        for (const glm::vec3& screen : screens)
        {
            const glm::vec3 world = camera->ScreenToWorldPoint(screen);
            const glm::vec3 back = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, screen.x, 0.05f);
            EXPECT_NEAR(back.y, screen.y, 0.05f);
            EXPECT_NEAR(back.z, screen.z, 1e-3f);

            // Converting to vec2 drops the depth, since a ray covers every depth at that pixel.
            const Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
            EXPECT_NEAR(glm::length(ray.m_Direction), 1.0f, 1e-5f);
            // The ray passes through the world point seen at that pixel.
            const glm::vec3 toWorld = world - ray.m_Origin;
            // With a unit direction, the length of the cross product is the point's distance from
            // the ray's line. The tolerance grows with distance to allow for float error: 0.05 for
            // a point 50 units from the origin of the ray.
            EXPECT_LT(glm::length(glm::cross(toWorld, ray.m_Direction)), 1e-3f * std::max(1.0f, glm::length(toWorld)));
        }
    }
}

TEST_F(CameraTest, RayThroughTheCentreFollowsTheForwardAxisFromTheNearPlane)
{
    Camera* camera = MakeCamera({0.0f, 10.0f, -20.0f}, {30.0f, 0.0f, 0.0f});
    const Ray ray = camera->ScreenPointToRay({270.0f, 480.0f});
    const glm::vec3 forward = camera->GetTransform().Forward();
    // The dot product of two unit vectors reaches 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(ray.m_Direction, forward), 1.0f, 1e-5f);
    // The ray starts on the near plane, not at the camera's position, so code measuring distance
    // along it has to allow for that offset.
    EXPECT_NEAR(glm::length(ray.m_Origin - (camera->GetTransform().Position() + forward * camera->NearClipPlane())), 0.0f, 1e-4f);
    EXPECT_LT(ray.m_Direction.y, 0.0f) << "a positive pitch looks down";
}

TEST_F(CameraTest, AspectFollowsTheScreenSize)
{
    Camera* camera = MakeCamera({}, {});
    EXPECT_FLOAT_EQ(camera->Aspect(), 540.0f / 960.0f);
    // The camera already exists when the size changes, so the aspect has to come from the current
    // size. The centre moves to 1920 / 2 = 960 as well.
    Input::SetScreenSize(1920, 1080);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1920.0f / 1080.0f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 5}).x, 960.0f, 1e-3f);
}

// A camera counts as main through SetMain or through the "MainCamera" tag. The tagged one was
// created before the flagged one, so it wins once it has its tag, even though the flag was set
// earlier. Disabling the component or deactivating its object takes a camera out of the choice.
TEST_F(CameraTest, MainIsTheFirstActiveCameraMarkedMain)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* plain = MakeCamera({}, {});
    Camera* tagged = MakeCamera({}, {});
    Camera* flagged = MakeCamera({}, {});
    EXPECT_EQ(Camera::Main(), nullptr);
    flagged->SetMain(true);
    EXPECT_EQ(Camera::Main(), flagged);
    tagged->GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), flagged);
    flagged->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_FALSE(plain->IsMain());
}

TEST_F(CameraTest, DegenerateClipPlanesAndFieldOfViewAreKeptUsable)
{
    Camera* camera = MakeCamera({}, {});
    // Both distances are negative and the far one is below the near one, so the camera has to
    // correct the sign as well as the order.
    camera->SetClipPlanes(-1.0f, -5.0f);
    EXPECT_GT(camera->NearClipPlane(), 0.0f);
    EXPECT_GT(camera->FarClipPlane(), camera->NearClipPlane());
    camera->SetFieldOfView(0.0f);
    EXPECT_GE(camera->FieldOfView(), 1.0f);
    // This point lies at the camera's own position, where the depth is zero and a plain
    // perspective divide would give infinity or NaN.
    const glm::vec3 screen = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
}
} // namespace
} // namespace Sidestep
