// Dodges: a carrier's list of opponents in range and in front shrinking from one frame to the next,
// at most once per 0.2 s of real time, and forgotten when the ball is lost.

#include "SimulationFixture.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/time/Time.h"
#include "services/PublisherServices.h"
#include "simulation/DodgeDetector.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

#include <functional>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
class DodgeDetectorTest : public SimulationFixture
{
protected:
    void SetUp() override
    {
        PreferenceStore::OpenInMemory();
        SimulationFixture::SetUp();
        Frames(15); // past the first cool-down, counted from the start of the game
    }
    void TearDown() override
    {
        Time::SetTimeScale(1.0f);
        PreferenceStore::DeleteAll();
        SimulationFixture::TearDown();
    }

    // A carrier facing +z, watched for dodges.
    Player* Carrier(PlayerType _Type = PlayerType::IA, const glm::vec3& _Position = {0.0f, 0.0f, 0.0f})
    {
        Player* carrier = Spawn(Team::A, _Type, _Position);
        GiveBall(carrier);
        carrier->GetGameObject().GetComponent<DodgeDetector>()->OnDodge.Add([this, carrier](Player* _Dodger) {
            m_Dodges.push_back(_Dodger);
            EXPECT_EQ(_Dodger, carrier);
        });
        return carrier;
    }
    Player* Opponent(const glm::vec3& _Position) { return Spawn(Team::B, PlayerType::IA, _Position, {0.0f, 0.0f, -1.0f}); }

    std::vector<Player*> m_Dodges;
};

// The detection range comes from the player body's authored data: 25 units.
TEST_F(DodgeDetectorTest, AShrinkingListOfOpponentsInFrontIsADodge)
{
    struct Case
    {
        const char* m_What;
        // Moves one of the players around the carrier at (_X, 0, 0).
        std::function<void(float _X, Player& _Near, Player& _Far, Player& _Mate)> m_Move;
        int m_Dodges;
    };
    const glm::vec3 back{0.0f, 0.0f, -1.0f};
    const Case cases[] = {
        {"an opponent slips behind the carrier", [&](float _X, Player& _Near, Player&, Player&) { Place(&_Near, {_X + 3.0f, 0.0f, -4.0f}, back); }, 1},
        {"an opponent falls out of range", [&](float _X, Player& _Near, Player&, Player&) { Place(&_Near, {_X, 0.0f, 26.0f}, back); }, 1},
        {"an opponent is tackled away by a team-mate", [](float, Player& _Near, Player&, Player&) { _Near.SetState(MoveState::Ragdoll); }, 1},
        {"an opponent comes nearer", [&](float _X, Player& _Near, Player&, Player&) { Place(&_Near, {_X, 0.0f, 6.0f}, back); }, 0},
        {"a team-mate slips behind", [&](float _X, Player&, Player&, Player& _Mate) { Place(&_Mate, {_X, 0.0f, -10.0f}, back); }, 0},
        {"a third opponent enters the range", [&](float _X, Player&, Player& _Far, Player&) { Place(&_Far, {_X - 5.0f, 0.0f, 20.0f}, back); }, 0},
    };
    float x = 0.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_What);
        x += 200.0f;
        m_Holder.Reset();
        Carrier(PlayerType::IA, {x, 0.0f, 0.0f});
        Player* near = Opponent({x + 4.0f, 0.0f, 12.0f});
        Opponent({x - 4.0f, 0.0f, 18.0f});
        Player* far = Opponent({x, 0.0f, 100.0f});
        Player* mate = Spawn(Team::A, PlayerType::IA, {x, 0.0f, 10.0f});
        near->SpawnPosition()->GetTransform().SetPosition({x, 0.0f, 300.0f}); // where a ragdolled player reappears
        Frames(2);
        m_Dodges.clear();
        c.m_Move(x, *near, *far, *mate);
        Frames(2);
        EXPECT_EQ(static_cast<int>(m_Dodges.size()), c.m_Dodges);
    }
}

TEST_F(DodgeDetectorTest, ADodgeFiresAtMostOncePerTwoTenthsOfRealTimeEvenInSlowMotion)
{
    Carrier();
    Player* first = Opponent({2.0f, 0.0f, 10.0f});
    Player* second = Opponent({-2.0f, 0.0f, 15.0f});
    Player* third = Opponent({0.0f, 0.0f, 20.0f});
    Time::SetTimeScale(0.07f);
    Frames(2);

    Place(first, {2.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -1.0f});
    Frames(1);
    ASSERT_EQ(m_Dodges.size(), 1u);
    const float dodgedAt = Time::UnscaledTime();
    Frames(3);
    // Unseen: the detector rests during the cool-down and starts again from an empty list.
    Place(second, {-2.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -1.0f});
    while (Time::UnscaledTime() - dodgedAt <= 0.25f)
    {
        EXPECT_EQ(m_Dodges.size(), 1u) << "a second dodge " << Time::UnscaledTime() - dodgedAt << " s after the first";
        Frames(1);
    }
    Place(third, {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -1.0f});
    Frames(1);
    EXPECT_EQ(m_Dodges.size(), 2u) << "0.25 s of real time is past the cool-down, whatever the time scale";
}

TEST_F(DodgeDetectorTest, OnlyTheCarrierDodgesAndLosingTheBallForgetsWhoWasInFront)
{
    // A runner without the ball, opponents slipping past him.
    Player* runner = Spawn(Team::A, PlayerType::IA, {200.0f, 0.0f, 0.0f});
    runner->SetState(MoveState::Run);
    int runnerDodges = 0;
    runner->GetGameObject().GetComponent<DodgeDetector>()->OnDodge.Add([&](Player*) { ++runnerDodges; });
    Player* passing = Opponent({202.0f, 0.0f, 10.0f});
    Opponent({198.0f, 0.0f, 15.0f});
    Frames(2);
    Place(passing, {202.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -1.0f});
    Frames(2);
    EXPECT_EQ(runnerDodges, 0) << "a player who is not carrying never dodges";

    Player* carrier = Carrier();
    Player* first = Opponent({2.0f, 0.0f, 10.0f});
    Opponent({-2.0f, 0.0f, 15.0f});
    Frames(2);

    // Knocked down, the ball lost: the opponents slip behind while he cannot carry.
    carrier->SetState(MoveState::Bumped);
    m_Holder.Reset();
    Place(first, {2.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -1.0f});
    Frames(2);
    EXPECT_TRUE(m_Dodges.empty()) << "knocked down, he does not carry";

    // Back with the ball: one opponent in front, remembered from before the bump it would look like two.
    GiveBall(carrier);
    Frames(2);
    EXPECT_TRUE(m_Dodges.empty());
}

// The game's players count beaten tacklers only: the same moves as above, told apart.
TEST_F(DodgeDetectorTest, AskedForBeatenOpponentsOnlyADodgeIsATacklerSlippedPastCloseUp)
{
    struct Case
    {
        const char* m_What;
        std::function<void(float _X, Player& _Near)> m_Move;
        bool m_Close; // the opponent came within the beaten distance while in front
        int m_Dodges;
    };
    const glm::vec3 back{0.0f, 0.0f, -1.0f};
    const Case cases[] = {
        {"a close opponent slips behind", [&](float _X, Player& _Near) { Place(&_Near, {_X + 3.0f, 0.0f, -4.0f}, back); }, true, 1},
        {"a close opponent slips beside", [&](float _X, Player& _Near) { Place(&_Near, {_X + 8.0f, 0.0f, -0.5f}, back); }, true, 1},
        {"an opponent that stayed far slips behind", [&](float _X, Player& _Near) { Place(&_Near, {_X + 20.0f, 0.0f, -3.0f}, back); }, false, 0},
        {"a close opponent falls out of range", [&](float _X, Player& _Near) { Place(&_Near, {_X, 0.0f, 26.0f}, back); }, true, 0},
        {"a close opponent is tackled away by a team-mate", [](float, Player& _Near) { _Near.SetState(MoveState::Ragdoll); }, true, 0},
        {"a close opponent ends behind, out of range", [&](float _X, Player& _Near) { Place(&_Near, {_X, 0.0f, -30.0f}, back); }, true, 0},
    };
    float x = 0.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_What);
        x += 200.0f;
        m_Holder.Reset();
        Player* carrier = Carrier(PlayerType::IA, {x, 0.0f, 0.0f});
        carrier->GetGameObject().GetComponent<DodgeDetector>()->SetBeatenOpponentsOnly(true);
        Player* near = Opponent({x + (c.m_Close ? 4.0f : 19.0f), 0.0f, c.m_Close ? 12.0f : 14.0f});
        Opponent({x - 4.0f, 0.0f, 20.0f});
        near->SpawnPosition()->GetTransform().SetPosition({x, 0.0f, 300.0f});
        Frames(2);
        if (c.m_Close)
        {
            Place(near, {x + 2.0f, 0.0f, 8.0f}, back); // close in front, not yet past
            Frames(2);
        }
        m_Dodges.clear();
        c.m_Move(x, *near);
        Frames(2);
        EXPECT_EQ(static_cast<int>(m_Dodges.size()), c.m_Dodges);
    }
}

// A beaten tackler gives the carrier his dodge booster's burst, outside the A/B tests of boosts and
// controls; the dodge-boost cohorts keep their own rule, a burst at every dodge.
TEST_F(DodgeDetectorTest, ABeatenTacklerGivesTheBurstWhereTheCohortHasNoRuleOfItsOwn)
{
    struct Case
    {
        const char* m_Cohort; // nullptr: none stored
        bool m_BeatenOnly;
        bool m_Bursts;
    };
    const Case cases[] = {
        {nullptr, true, true},
        {nullptr, false, false},
        {Cohorts::c_GameSession90s, true, true},
        {Cohorts::c_BumpBoost, true, false},
        {Cohorts::c_WithDodgeBoost, true, false},
        {Cohorts::c_ControlV4, true, false},
        {Cohorts::c_DodgeBoost, false, true},
        {Cohorts::c_AllBoosts, true, true},
    };
    m_Character.m_DodgeBoosterData = {true, 175.0f};
    float x = 0.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_Cohort ? c.m_Cohort : "no cohort");
        if (c.m_Cohort)
            PreferenceStore::SetString(c_CohortPreferenceKey, c.m_Cohort);
        else
            PreferenceStore::DeleteAll();
        x += 200.0f;
        m_Holder.Reset();
        Player* carrier = Carrier(PlayerType::IA, {x, 0.0f, 0.0f});
        carrier->GetGameObject().GetComponent<DodgeDetector>()->SetBeatenOpponentsOnly(c.m_BeatenOnly);
        Player* opponent = Opponent({x + 2.0f, 0.0f, 10.0f});
        Frames(2);
        m_Dodges.clear();
        Body(carrier).SetSpeed(40.0f);
        Place(opponent, {x + 2.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -1.0f});
        Frames(1);
        ASSERT_EQ(m_Dodges.size(), 1u);
        EXPECT_EQ(Body(carrier).Speed() > 150.0f, c.m_Bursts) << Body(carrier).Speed();
    }
}

TEST_F(DodgeDetectorTest, InTheDodgeBoostCohortADodgeBoostsTheCarrier)
{
    PreferenceStore::SetString(c_CohortPreferenceKey, Cohorts::c_DodgeBoost);
    m_Character.m_DodgeBoosterData = {true, 150.0f};
    Player* carrier = Carrier();
    Player* opponent = Opponent({2.0f, 0.0f, 10.0f});
    Frames(2);
    Body(carrier).SetSpeed(40.0f);
    Place(opponent, {2.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -1.0f});
    Frames(1);
    ASSERT_EQ(m_Dodges.size(), 1u);
    EXPECT_EQ(Body(carrier).Speed(), 150.0f);
}
} // namespace
} // namespace Sidestep::Testing
