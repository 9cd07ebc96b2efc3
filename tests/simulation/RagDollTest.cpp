/*
 * Follows a ragdoll from the knock-down that creates it to its removal at the next kick-off.
 * KnockDown prepares the player's body, switches the player to Ragdoll and returns the ragdoll
 * that this state change produced. The tests then check its placement and throw, the scaled delay
 * after which it is hidden, and how the match phases hide and clear it.
 */
#include "SimulationFixture.h"

#include "core/FSMManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/RagDoll.h"

#include <glm/geometric.hpp>

namespace Sidestep::Testing
{
namespace
{
class RagDollTest : public SimulationFixture
{
protected:
    // The time scale is put back before the engine goes, because the hide test ends with it at 0.5
    // and later tests count frames at normal speed.
    void TearDown() override
    {
        Time::SetTimeScale(1.0f);
        SimulationFixture::TearDown();
    }

    // Knocks the player down hard after giving its body a knock-back, as a contact leaves it.
    RagDoll* KnockDown(Player* _Player, const glm::vec3& _BumpDirection, float _Speed)
    {
        // Direction and speed have to be in place before SetState, since the ragdoll already
        // exists when that call returns and its throw depends on both.
        Body(_Player).SetBumpDirection(_BumpDirection);
        Body(_Player).SetSpeed(_Speed);
        _Player->SetState(MoveState::Ragdoll);
        return _Player->GetMoveSystem()->LastRagDoll();
    }
};

TEST_F(RagDollTest, SpawnsAboveThePlayerAtThreeTimesItsScaleAndIsThrownAlongTheKnockBack)
{
    struct Case
    {
        glm::vec3 m_BumpDirection;
        float m_Speed;
        glm::vec3 m_ThrowDirection; // of the pelvis, on the ground plane
    };
    // A sideways throw needs both a direction and some speed; with either one at zero the ragdoll
    // goes straight up.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, 80.0f, {0.0f, 0.0f, 0.0f}}, // never bumped yet: straight up
        {{1.0f, 0.0f, 0.0f}, 0.0f, {0.0f, 0.0f, 0.0f}},  // no speed left (an AI's equal sprint): straight up
        {{0.0f, 0.0f, -1.0f}, 80.0f, {0.0f, 0.0f, -1.0f}},
    };
    for (const Case& c : cases)
    {
        Player* player = Spawn(Team::B, PlayerType::IA, {30.0f, 0.0f, 40.0f}, {1.0f, 0.0f, 0.0f});
        // A scale other than 1 shows that the factor applies to the player's own scale: 1.5 * 3 =
        // 4.5.
        player->GetTransform().SetLocalScale(glm::vec3(1.5f));
        const glm::quat facing = player->GetTransform().Rotation();
        RagDoll* ragdoll = KnockDown(player, c.m_BumpDirection, c.m_Speed);
        ASSERT_NE(ragdoll, nullptr);
        EXPECT_EQ(ragdoll->GetTransform().Position(), glm::vec3(30.0f, 7.0f, 40.0f));
        EXPECT_EQ(ragdoll->GetTransform().LocalScale(), glm::vec3(4.5f));
        EXPECT_LT(glm::length(ragdoll->GetTransform().Rotation() - facing), 1e-5f);

        Frames(3);
        const glm::vec3 velocity = ragdoll->GetRigidbody()->Velocity();
        EXPECT_GT(velocity.y, 20.0f) << "thrown upwards";
        // The sideways part is judged against the upward speed, not against fixed numbers: below a
        // tenth of it counts as straight up, above half of it along the expected direction counts
        // as thrown.
        const glm::vec3 along(velocity.x, 0.0f, velocity.z);
        if (c.m_ThrowDirection == glm::vec3(0.0f))
            EXPECT_LT(glm::length(along), 0.1f * velocity.y);
        else
            EXPECT_GT(glm::dot(along, c.m_ThrowDirection), 0.5f * velocity.y);
        // Every row spawns at the same spot, so the player and its ragdoll are removed before the
        // next row starts.
        GameObject::Destroy(&player->GetGameObject());
        GameObject::Destroy(&ragdoll->GetGameObject());
        Frames(1);
    }
}

TEST_F(RagDollTest, HidesAfterTwoAndAHalfScaledSeconds)
{
    for (const float scale : {1.0f, 0.5f})
    {
        Time::SetTimeScale(scale);
        Player* player = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
        RagDoll* ragdoll = KnockDown(player, {0.0f, 0.0f, 1.0f}, 50.0f);
        // Game time runs at the time scale, so the 2.5 s delay takes 150 frames at scale 1 and 300
        // at scale 0.5. The checks sit six frames either side of that, for example at 144 and 156.
        const int frames = static_cast<int>(RagDoll::c_HideDelay / scale * 60.0f);
        Frames(frames - 6);
        EXPECT_TRUE(ragdoll->GetGameObject().ActiveSelf()) << "time scale " << scale;
        Frames(12);
        EXPECT_FALSE(ragdoll->GetGameObject().ActiveSelf()) << "time scale " << scale;
        EXPECT_EQ(RagDoll::Count(), 1) << "hidden, not destroyed";
        GameObject::Destroy(&player->GetGameObject());
        GameObject::Destroy(&ragdoll->GetGameObject());
        Frames(1);
    }
}

TEST_F(RagDollTest, TheMatchEndHidesThemAndTheNextKickOffClearsEveryOne)
{
    KickOff();
    Player* first = Spawn(Team::A, PlayerType::IA, {0.0f, 0.0f, 0.0f});
    Player* second = Spawn(Team::B, PlayerType::IA, {50.0f, 0.0f, 0.0f});
    RagDoll* early = KnockDown(first, {1.0f, 0.0f, 0.0f}, 40.0f);
    // 160 frames are about 2.67 s, just past the 2.5 s delay. The second player is knocked down
    // only afterwards, so one ragdoll is hidden and one visible when the match ends.
    Frames(160); // hidden by now
    ASSERT_FALSE(early->GetGameObject().ActiveSelf());
    RagDoll* flying = KnockDown(second, {1.0f, 0.0f, 0.0f}, 40.0f);
    Frames(5);
    EXPECT_EQ(second->GetMoveSystem()->LastRagDoll(), flying);
    ASSERT_TRUE(flying->GetGameObject().ActiveSelf());

    m_Fsm->ChangePhase(GamePhase::SUCCESS);
    // No frame runs between the phase change and this check, so the hiding has to happen inside
    // ChangePhase.
    EXPECT_FALSE(flying->GetGameObject().ActiveSelf()) << "a ragdoll still flying disappears with the match";
    EXPECT_EQ(RagDoll::Count(), 2);

    m_Fsm->ChangePhase(GamePhase::KICKOFF);
    Frames(1);
    EXPECT_EQ(RagDoll::Count(), 0) << "hidden ones too";
    // The move system must not keep pointing at a ragdoll that has been cleared.
    EXPECT_EQ(second->GetMoveSystem()->LastRagDoll(), nullptr);
}
} // namespace
} // namespace Sidestep::Testing
