// The game scene connects every shock wave to its effect at the centre, and slows time around the
// user's runner only.

#include "support/GameFixture.h"

#include "platform/time/Time.h"
#include "presentation/FXManager.h"
#include "simulation/Player.h"
#include "simulation/ShockWaveEvents.h"
#include "platform/scene/Scene.h"
#include "teams/PlayerManager.h"

#include <vector>

namespace Sidestep::Testing
{
namespace
{
using ShockWaveSceneTest = GameFixture;

TEST_F(ShockWaveSceneTest, EveryShockWaveShowsItsEffectAndOnlyTheUsersSlowsTime)
{
    Boot(std::string(Cohorts::c_BallShockWave));
    Frames(2);
    ShockWaveEvents* shockWaves = ShockWaveEvents::Instance();
    FXManager* fx = FXManager::Instance();
    ASSERT_TRUE(shockWaves && fx && PlayerManager::Instance());
    Player* user = nullptr;
    Player* opponent = nullptr;
    // An entry may be empty, hence the check before each use. There is no break, so the last match
    // wins: with several players in team B, the opponent is the last of them.
    for (const Ref<Player>& player : PlayerManager::Instance()->GetPlayers())
    {
        if (player && player->IsHuman())
            user = player.Get();
        if (player && player->GetTeam() == Team::B)
            opponent = player.Get();
    }
    ASSERT_TRUE(user && opponent);
    // The scene's own effect, counted where it appears.
    std::vector<glm::vec3> shown;
    // The capture copies the original function before the assignment replaces it, so the wrapper
    // records the position and still builds the real effect.
    fx->m_FxShockWavePrefab = [&shown, effect = fx->m_FxShockWavePrefab](const glm::vec3& _Position) {
        shown.push_back(_Position);
        return effect(_Position);
    };
    const auto effects = [&] { return static_cast<int>(shown.size()); };

    // The opponent's wave goes first: after the user's, time would already be slowed and the check
    // below could not tell the two apart. No frame runs before the checks, so the effect must
    // appear within Invoke itself.
    shockWaves->OnShockWave.Invoke(*opponent, 60.0f);
    ASSERT_EQ(effects(), 1);
    EXPECT_EQ(shown[0], opponent->Position());
    // Finding the object shows that the wrapped function ran too, not just the recorder.
    EXPECT_NE(Engine::Current().GetScene().Find("FxShockWave"), nullptr);
    EXPECT_FALSE(fx->IsSlowingTime());

    shockWaves->OnShockWave.Invoke(*user, 60.0f);
    EXPECT_EQ(effects(), 2);
    EXPECT_TRUE(fx->IsSlowingTime());
    EXPECT_LT(Time::TimeScale(), 1.0f);
    EXPECT_EQ(CountLogs("ShockWaveEvents"), 0);
}
} // namespace
} // namespace Sidestep::Testing
