/*
 * Drops capsules and hangs jointed limbs in a running engine, then checks where they end up. The
 * fixture makes one frame one fixed step of 0.02 s, so frame counts below are times: 50 frames are
 * one second. Limbs come from one helper, and their size fixes the expected heights and the joint
 * anchors.
 */
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
namespace
{
class JointTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the lines after it adjust the clock and time
        // settings of the engine it prepares.
        EngineFixture::SetUp();
        Clock().SetStep(0.02);
        Time::SetFixedDeltaTime(0.02f);
    }

    // The height of 2 includes the round ends: with the default upright axis the centre is 1 above
    // the lower tip, and lying down it is 0.5, the radius, above the ground.
    Rigidbody* Limb(const glm::vec3& _Position)
    {
        GameObject* limb = GameObject::Create("Limb");
        limb->GetTransform().SetPosition(_Position);
        auto* capsule = limb->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(2.0f);
        return limb->AddComponent<Rigidbody>();
    }
};

TEST_F(JointTest, CapsuleRestsOnItsSideOrItsEnd)
{
    GameObject* ground = GameObject::Create("Ground");
    // The box is 2 high, so its top face lies at y = 0.
    ground->GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
    ground->AddComponent<BoxCollider>()->SetSize({100.0f, 2.0f, 100.0f});
    Rigidbody* lying = Limb({0.0f, 3.0f, 0.0f});
    lying->GetComponent<CapsuleCollider>()->SetDirection(CapsuleCollider::Axis::X);
    Rigidbody* standing = Limb({10.0f, 3.0f, 0.0f});
    standing->SetAngularDrag(100.0f); // stays upright long enough to be measured
    Frames(60);
    EXPECT_NEAR(lying->Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(standing->Position().y, 1.0f, 0.05f);
}

TEST_F(JointTest, JointedBodiesHangTogetherFromTheWorld)
{
    // An upper limb hung from a fixed point at its top, a lower limb hung from the upper one's bottom.
    Rigidbody* upper = Limb({0.0f, 10.0f, 0.0f});
    // With no connected body set, the joint holds the limb to a fixed point in the world: the
    // anchor at local y = 1, which is 11.
    auto* shoulder = upper->GetGameObject().AddComponent<CharacterJoint>();
    shoulder->SetAnchor({0.0f, 1.0f, 0.0f});
    Rigidbody* lower = Limb({0.0f, 8.0f, 0.0f});
    auto* elbow = lower->GetGameObject().AddComponent<CharacterJoint>();
    elbow->SetConnectedBody(upper);
    // The lower limb's top is at 8 + 1 = 9, just where the upper one's bottom is at 10 - 1, so the
    // joint starts without a gap to close.
    elbow->SetAnchor({0.0f, 1.0f, 0.0f});
    lower->SetVelocity({3.0f, 0.0f, 0.0f}); // a kick sideways

    Frames(100);

    EXPECT_EQ(PhysicsWorld::Current().ActiveJointCount(), 2);
    const glm::vec3 shoulderPoint = upper->GetTransform().TransformPoint({0.0f, 1.0f, 0.0f});
    EXPECT_LT(glm::length(shoulderPoint - glm::vec3(0.0f, 11.0f, 0.0f)), 0.05f) << "the top stays where it was hung";
    const glm::vec3 elbowOnUpper = upper->GetTransform().TransformPoint({0.0f, -1.0f, 0.0f});
    const glm::vec3 elbowOnLower = lower->GetTransform().TransformPoint({0.0f, 1.0f, 0.0f});
    EXPECT_LT(glm::length(elbowOnUpper - elbowOnLower), 0.05f) << "the limbs stay joined";
    EXPECT_LT(lower->Position().y, 9.0f) << "the lower limb hangs below the upper one";

    // Losing the upper limb lets the lower one go; nothing dangles on a dead body.
    GameObject::Destroy(&upper->GetGameObject());
    Frames(50);
    // Both joints must go: the shoulder with its own body, and the elbow because the body it was
    // connected to is gone, although the lower limb lives on.
    EXPECT_EQ(PhysicsWorld::Current().ActiveJointCount(), 0);
    EXPECT_LT(lower->Position().y, 5.0f) << "it falls freely (4.9 units in a second)";
}
} // namespace
} // namespace Sidestep::Testing
