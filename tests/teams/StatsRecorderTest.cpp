// The user's match figures: yards per possession, touchdowns of the user only, the shown rounding.

#include "support/EngineFixture.h"

#include "platform/scene/GameObject.h"
#include "simulation/Player.h"
#include "teams/StatsRecorder.h"

namespace Sidestep::Testing
{
namespace
{
using StatsRecorderTest = EngineFixture;

TEST_F(StatsRecorderTest, YardsCountForwardProgressOncePerPossession)
{
    GameObject* user = GameObject::Create("User");
    Player* self = user->AddComponent<Player>();
    StatsRecorder* recorder = user->AddComponent<StatsRecorder>();
    Player* mate = GameObject::Create("Mate")->AddComponent<Player>();

    struct Possession
    {
        float m_PickedUpAt;
        float m_LostAt;
        float m_Added;
    };
    const Possession possessions[] = {
        {30.0f, 25.0f, 0.0f},  // ground lost counts as nothing
        {10.0f, 60.0f, 50.0f},
        {20.0f, 50.0f, 30.0f}, // a touchdown run: the kick-off reset moves the ball to mid-field first
    };
    float total = 0.0f;
    for (const Possession& possession : possessions)
    {
        recorder->OnBallHolderChange(self, nullptr, possession.m_PickedUpAt);
        recorder->OnBallHolderChange(mate, self, possession.m_LostAt);
        total += possession.m_Added;
        EXPECT_FLOAT_EQ(recorder->Stats().m_Yards, total) << possession.m_PickedUpAt << " to " << possession.m_LostAt;
    }

    recorder->OnTouchDown(Team::A, mate);
    EXPECT_EQ(recorder->Stats().m_TouchDown, 0) << "a team-mate's touchdown is not the user's";
    recorder->OnTouchDown(Team::A, self);
    EXPECT_EQ(recorder->Stats().m_TouchDown, 1);
}

TEST(StatsInfoTest, YardsShowRoundedTiesToEven)
{
    EXPECT_EQ(FormatYards(49.5f), "50");
    EXPECT_EQ(FormatYards(48.5f), "48");
    EXPECT_EQ(FormatYards(12.5f), "12");
    EXPECT_EQ(FormatYards(13.5f), "14");
    EXPECT_EQ(FormatYards(0.4f), "0");
}
} // namespace
} // namespace Sidestep::Testing
