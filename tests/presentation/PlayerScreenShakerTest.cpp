// The keyboard test of the screen shaker: S shakes, W rocks, and both leave the camera where it was.

#include "support/EngineFixture.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "presentation/Player_ScreenShaker.h"
#include "presentation/ScreenShaker.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
class PlayerScreenShakerTest : public EngineFixture
{
};

TEST_F(PlayerScreenShakerTest, SAndWStartARoutineThatEndsWithTheCameraInPlace)
{
    // Each key gets a new camera, destroyed at the end of its round, so the second key cannot pass
    // on a routine left by the first.
    for (const Key key : {Key::S, Key::W})
    {
        SCOPED_TRACE(key == Key::S ? "S" : "W");
        GameObject* camera = GameObject::Create("Camera");
        camera->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        ScreenShaker* shaker = camera->AddComponent<ScreenShaker>();
        camera->AddComponent<Player_ScreenShaker>();
        Frames(2);
        EXPECT_FALSE(shaker->IsRunning());
        // The key is held for one frame and then released, so the routine has to run on by itself
        // after a single press.
        Input::KeyDown(key);
        Frames(1);
        Input::KeyUp(key);
        Frames(1);
        EXPECT_TRUE(shaker->IsRunning());
        Frames(30);
        EXPECT_FALSE(shaker->IsRunning());
        // Position and rotation are compared exactly: the routine has to restore the starting
        // values, not drift back close to them.
        EXPECT_EQ(camera->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(camera->GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        GameObject::Destroy(camera);
        Frames(1);
    }
}
} // namespace Sidestep::Testing
