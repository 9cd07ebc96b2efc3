// A knocked-down player's ragdoll in the real match scene: thrown up, it comes down on the pitch and
// lies on it in one piece, before it hides.
#include "core/FSMManager.h"
#include "match/GameManager.h"
#include "platform/scene/GameObject.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/RagDoll.h"
#include "support/GameFixture.h"
#include "teams/PlayerManager.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Sidestep::Testing
{
namespace
{
class RagDollLandingTest : public GameFixture
{
};

TEST_F(RagDollLandingTest, ComesDownOnThePitchAndLiesThereInOnePiece)
{
    Boot();
    GameManager::Instance()->OnGameStart.Invoke();
    FSMManager::Instance()->ChangePhase(GamePhase::GAME);
    Frames(30);
    Player* victim = PlayerManager::Instance()->GetPlayersFrom(Team::B).front();
    // Thrown towards the side wall, hard: a landing outside the lines is on the ground too.
    victim->GetPhysicBody()->SetBumpDirection({1.0f, 0.0f, 0.0f});
    victim->GetPhysicBody()->SetSpeed(80.0f);
    victim->SetState(MoveState::Ragdoll);
    RagDoll* ragdoll = victim->GetMoveSystem()->LastRagDoll();
    ASSERT_NE(ragdoll, nullptr);
    const Ref<GameObject> object(&ragdoll->GetGameObject());
    Transform& root = ragdoll->GetTransform();
    const float scale = root.LossyScale().y;

    float highest = 0.0f;
    for (int frame = 0; frame < 140; ++frame) // 2.3 s: down and still before it hides at 2.5 s
    {
        Frames(1);
        ASSERT_TRUE(object && object->ActiveSelf()) << "frame " << frame;
        highest = std::max(highest, root.Children().front()->Position().y);
    }
    EXPECT_GT(highest, 10.0f * scale) << "thrown well above a standing player";
    const glm::vec3 pelvis = root.Children().front()->Position();
    for (Transform* bone : root.Children())
    {
        const glm::vec3 position = bone->Position();
        EXPECT_GT(position.y, -0.1f * scale) << bone->GetGameObject().Name() << ": not through the ground";
        EXPECT_LT(position.y, 6.0f * scale) << bone->GetGameObject().Name() << ": lying down, not still in the air";
        // At rest the joints are as far from the pelvis as the skeleton makes them (the shoulders
        // about 10 template units); a limb torn off would have drifted much further.
        EXPECT_LT(glm::length(position - pelvis), 12.0f * scale) << bone->GetGameObject().Name() << ": still joined";
    }
}
} // namespace
} // namespace Sidestep::Testing
