// Six AI players a side play one minute of game time from a kick-off on the real simulation: real
// bodies and contacts, the real ball on a real physics world, the pitch walls and end zones. A small
// stand-in for the match manager restarts play after each touchdown.

#include "ai/AIPersonalities.h"
#include "ai/IAController.h"
#include "app/parts/SceneParts.h"
#include "core/FSMManager.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "simulation/Ball.h"
#include "simulation/CharacterData.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/PitchConstants.h"
#include "simulation/Player.h"
#include "simulation/PlayerPrefab.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Sidestep
{
namespace
{
// Plays two AI teams against each other on a full engine and gathers counters, final positions and
// behaviours into one record. The constructor builds the scene, the players and then their
// controllers, subscribes to the ball's events and makes the first kick-off; Play steps the frames
// and restarts after a touchdown. The event handlers and Play write into the same record, which
// Play returns. The test does this twice with one seed and compares the two records, so a value
// that must be reproducible belongs in this struct.
struct Outcome
{
    int m_ScoreA = 0;
    int m_ScoreB = 0;
    int m_HolderChanges = 0;
    int m_Turnovers = 0;      // the ball passing from one team to the other
    int m_FramesOutside = 0;  // frames in which some player stood beyond the pitch walls
    std::vector<glm::vec3> m_FinalPositions;
    std::vector<std::string> m_Behaviours;

    // Compares member by member, so a new field joins the check by itself. The positions are
    // compared exactly, without a tolerance: a drift in the last bit of one float counts as a
    // different match.
    bool operator==(const Outcome&) const = default;
};

// Team A's kick-off spots, attackers first; team B stands mirrored.
constexpr std::array<glm::vec3, 6> c_Spawns = {{
    {-120, 0, -60}, {0, 0, -40}, {120, 0, -60}, {-180, 0, -260}, {0, 0, -320}, {180, 0, -260},
}};
// Shares its index with c_Spawns, so both arrays must keep the same length and order. Player 7 is
// team B's second: 7 % 6 = 1 gives "Runner", standing at {0, 0, -40} mirrored to {0, 0, 40}.
constexpr std::array<const char*, 6> c_Personalities = {"Attacker", "Runner", "Linebacker", "Defender", "Sweeper", "Defender"};

class MiniMatch
{
public:
    explicit MiniMatch(uint64_t _Seed)
    {
        EngineOptions options;
        options.m_Seed = _Seed;
        m_Engine = std::make_unique<Engine>(std::move(options));
        SceneParts::AddCoreObjects();
        SceneParts::AddSimulationObjects();
        SceneParts::AddBallObjects();
        SceneParts::AddAIObjects();
        m_Fsm = FSMManager::Instance();
        m_Ball = Ball::Instance();

        const CharacterData character = Resources::Load<CharacterData>("Simulation/Characters/Default").m_Data;
        const AIPersonalities& personalities = *AIPersonalities::Instance();
        for (Team team : {Team::A, Team::B})
            for (size_t i = 0; i < c_Spawns.size(); ++i)
            {
                // Flips x and z together, a half turn about the centre spot: {-120, 0, -60}
                // becomes {120, 0, 60} for team B. The same sign is the z of the look direction,
                // so the teams face each other.
                const float side = team == Team::A ? 1.0f : -1.0f;
                const glm::vec3 spot = c_Spawns[i] * glm::vec3(side, 1.0f, side);
                GameObject* spawn = GameObject::Create("Spawn");
                spawn->GetTransform().SetPosition(spot);
                Player* player = PlayerPrefab::Instantiate(team == Team::A ? "A" : "B", spot, LookRotation({0, 0, side}));
                player->SetTeam(team);
                player->SetPlayerType(PlayerType::IA);
                player->SetSpawnPosition(spawn);
                m_Players.emplace_back(player);
            }
        // Controllers once every player exists, as the player manager does: allies and opponents are
        // snapshots taken now.
        for (size_t i = 0; i < m_Players.size(); ++i)
        {
            Player& player = *m_Players[i];
            const BehaviourData* behaviour = personalities.FindBehaviour(c_Personalities[i % c_Personalities.size()]);
            const BehaviourCaracsData* caracs = personalities.FindCaracs("Regular");
            // A constructor cannot use ASSERT, so a missing entry is recorded as a failure here
            // and the default-built data below keeps the null pointer from being dereferenced.
            EXPECT_TRUE(behaviour && caracs) << "shipped personalities";
            player.GetGameObject().AddComponent<IAController>()->Initialize(caracs ? *caracs : BehaviourCaracsData{},
                                                                             behaviour ? *behaviour : BehaviourData{});
            player.GetMoveSystem()->Initialize(PlayerType::IA, character);
        }

        // Raises a flag instead of kicking off at once: the event arrives in the middle of a
        // frame, and Play does the reset after RunFrame has returned. Both handlers capture this,
        // so the match must stay at its address while the ball can still call them.
        m_Ball->OnTouchDown.Add([this](Team _Team, Player*) {
            ++(_Team == Team::A ? m_Outcome.m_ScoreA : m_Outcome.m_ScoreB);
            m_KickOffPending = true;
        });
        m_Ball->OnBallHolderChange.Add([this](Player* _New, Player*, float) {
            ++m_Outcome.m_HolderChanges;
            if (!_New)
                return;
            // A loose ball leaves the last team as it was, so A, nobody, B makes three holder
            // changes but one turnover. The first holder after a kick-off finds Team::None and
            // adds none.
            if (m_LastHoldingTeam != Team::None && _New->GetTeam() != m_LastHoldingTeam)
                ++m_Outcome.m_Turnovers;
            m_LastHoldingTeam = _New->GetTeam();
        });

        m_Engine->RunFrames(1); // the phase machine enters the main menu
        KickOff();
    }

    Outcome Play(float _GameSeconds)
    {
        // Sixty frames make a game second, so 60.0f gives 3600 frames; a fraction of a frame is
        // dropped.
        const int frames = static_cast<int>(_GameSeconds * 60.0f);
        for (int frame = 0; frame < frames; ++frame)
        {
            m_Engine->RunFrame();
            // Comes before the check for players outside, so a frame that ended in a touchdown is
            // judged after the reset.
            if (m_KickOffPending)
                KickOff();
            if (AnyoneOutside())
                ++m_Outcome.m_FramesOutside;
        }
        // Appends to the record and clears nothing, so Play is meant to be called once per match.
        // Team A's six entries come first, then team B's, in the order the constructor created
        // them.
        for (const Ref<Player>& player : m_Players)
        {
            m_Outcome.m_FinalPositions.push_back(player->Position());
            m_Outcome.m_Behaviours.push_back(player->GetComponent<IAController>()->CurrentBehaviour());
        }
        return m_Outcome;
    }

private:
    // What the match manager does at a kick-off: the ball to the centre spot, everybody back to their
    // spot and released.
    void KickOff()
    {
        m_KickOffPending = false;
        // Forgets the previous attack, so the team that takes the ball after a restart is not
        // counted as having won it from the other.
        m_LastHoldingTeam = Team::None;
        m_Fsm->ChangePhase(GamePhase::TOUCHDOWN);
        m_Fsm->ChangePhase(GamePhase::KICKOFF);
        for (const Ref<Player>& player : m_Players)
        {
            player->SetState(MoveState::Bumped);
            player->Respawn();
            player->GetMoveSystem()->Reset();
        }
        // Needs its own pass: everybody is back and reset before the first player is released.
        for (const Ref<Player>& player : m_Players)
        {
            player->SetState(MoveState::Run);
            player->GetPhysicBody()->SetMovementActive(true);
        }
    }

    // Looks at the body's centre, not its radius, and ignores height. Standing exactly on the
    // limit is inside. It stops at the first player found, so a frame counts once however many are
    // out.
    bool AnyoneOutside() const
    {
        const float halfWidth = Constants::Pitch::c_Width / 2.0f;
        const float halfLength = Constants::Pitch::c_Lenght / 2.0f;
        for (const Ref<Player>& player : m_Players)
        {
            const glm::vec3 position = player->Position();
            if (std::abs(position.x) > halfWidth || std::abs(position.z) > halfLength)
                return true;
        }
        return false;
    }

    // Declared first and therefore destroyed last: the player references below are released while
    // the engine still exists.
    std::unique_ptr<Engine> m_Engine;
    FSMManager* m_Fsm = nullptr;
    Ball* m_Ball = nullptr;
    std::vector<Ref<Player>> m_Players;
    Outcome m_Outcome;
    Team m_LastHoldingTeam = Team::None;
    bool m_KickOffPending = false;
};

class MatchScenarioTest : public ::testing::Test
{
protected:
    void SetUp() override { Log::SetSink([](LogLevel, std::string_view) {}); }
    void TearDown() override { Log::SetSink({}); }
};

// The checks on turnovers and scores give the comparison its worth: two matches in which nothing
// happened would be equal too.
TEST_F(MatchScenarioTest, AIAgainstAIPlaysAMinuteThatIsAlwaysTheSame)
{
    Outcome first = MiniMatch(20261223).Play(60.0f);
    RecordProperty("ScoreA", first.m_ScoreA);
    RecordProperty("ScoreB", first.m_ScoreB);
    EXPECT_GT(first.m_Turnovers, 0) << "the ball changes hands between the teams";
    EXPECT_GT(first.m_ScoreA + first.m_ScoreB, 0) << "someone scores";
    EXPECT_EQ(first.m_FramesOutside, 0) << "nobody leaves the pitch";
    std::cout << "score " << first.m_ScoreA << "-" << first.m_ScoreB << ", holder changes " << first.m_HolderChanges
              << ", turnovers " << first.m_Turnovers << "\n";

    // The first match was a temporary, destroyed at the end of its own statement, so this one gets
    // an engine of its own rather than sharing the first.
    const Outcome second = MiniMatch(20261223).Play(60.0f);
    EXPECT_TRUE(first == second) << "the same seed plays the same minute";
}
} // namespace
} // namespace Sidestep
