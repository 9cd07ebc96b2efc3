// The phase machine: notification order, re-entry, the GAME-to-KICKOFF chain and its side effects.

#include "support/EngineFixture.h"
#include "support/StandInWiring.h"

#include "core/FSMManager.h"
#include "services/PublisherServices.h"

#include <gmock/gmock.h>

#include <vector>

namespace Sidestep::Testing
{
namespace
{
// Collects in m_Heard the phases the machine announces. SetUp runs no frame itself, so a test that
// calls ChangePhase straight away hears just that request and what follows from it; MAIN_MENU
// comes on its own with the first frame.
class FSMManagerTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The record is reached through static calls, so counts left by an earlier test in the
        // same process would add to this one's.
        PublisherServices::ResetRecord();
        m_Machine = GameObject::Create("FSMManager")->AddComponent<FSMManager>();
        m_Wiring.ConnectPhases(*m_Machine);
        m_Machine->onGamePhaseChanged.Add([this](GamePhase _Phase) { m_Heard.push_back(_Phase); });
    }
    StandInWiring m_Wiring;
    FSMManager* m_Machine = nullptr;
    std::vector<GamePhase> m_Heard;
};

TEST_F(FSMManagerTest, EntersMainMenuBeforeTheFirstUpdate)
{
    EXPECT_TRUE(m_Heard.empty());
    Frames(1);
    EXPECT_THAT(m_Heard, ::testing::ElementsAre(GamePhase::MAIN_MENU));
    EXPECT_EQ(PublisherServices::GetRecord().m_CrossPromoShown, 1);
}

TEST_F(FSMManagerTest, GameChainsToKickoffInTheSameCall)
{
    // One request gives two notifications with no frame in between, yet m_GamesStarted stays at 1:
    // the chained KICKOFF is not a second start.
    m_Machine->ChangePhase(GamePhase::GAME);
    EXPECT_THAT(m_Heard, ::testing::ElementsAre(GamePhase::GAME, GamePhase::KICKOFF));
    EXPECT_EQ(m_Machine->currentPhase(), GamePhase::KICKOFF);
    EXPECT_EQ(PublisherServices::GetRecord().m_GamesStarted, 1);
}

TEST_F(FSMManagerTest, ListenerRequestWinsAndTheChainAppliesToIt)
{
    bool redirected = false;
    // Asks for GAME from inside the SHOP notification. The nested request gets the usual chain
    // too, so a single outer call ends in KICKOFF.
    m_Machine->onGamePhaseChanged.Add([&](GamePhase _Phase) {
        if (_Phase == GamePhase::SHOP && !redirected)
        {
            redirected = true;
            m_Machine->ChangePhase(GamePhase::GAME);
        }
    });
    m_Machine->ChangePhase(GamePhase::SHOP);
    EXPECT_THAT(m_Heard, ::testing::ElementsAre(GamePhase::SHOP, GamePhase::GAME, GamePhase::KICKOFF));
    EXPECT_EQ(m_Machine->currentPhase(), GamePhase::KICKOFF);
}

TEST_F(FSMManagerTest, RepeatedPhaseNotifiesAndRepeatsSideEffects)
{
    // Set on the wiring, not on the machine: it must come back as m_LastScore once SUCCESS is
    // entered.
    m_Wiring.m_TeamAScore = 3.0f;
    m_Machine->ChangePhase(GamePhase::SUCCESS);
    m_Machine->ChangePhase(GamePhase::SUCCESS);
    EXPECT_THAT(m_Heard, ::testing::ElementsAre(GamePhase::SUCCESS, GamePhase::SUCCESS));
    EXPECT_EQ(PublisherServices::GetRecord().m_GamesFinished, 2);
    EXPECT_TRUE(PublisherServices::GetRecord().m_LastLevelComplete);
    EXPECT_FLOAT_EQ(PublisherServices::GetRecord().m_LastScore, 3.0f);
    EXPECT_EQ(m_Wiring.m_MatchResults, (std::vector<std::string>{"MatchWon", "MatchWon"}));

    m_Machine->ChangePhase(GamePhase::FAILURE);
    EXPECT_FALSE(PublisherServices::GetRecord().m_LastLevelComplete);
}

TEST_F(FSMManagerTest, CrossPromotionAndAdsFollowThePhase)
{
    // Covers the enum by value from 0, so a phase added after GAME_MODE_BREAK would go untested
    // until this bound moves.
    for (int value = 0; value <= static_cast<int>(GamePhase::GAME_MODE_BREAK); ++value)
    {
        const GamePhase phase = static_cast<GamePhase>(value);
        PublisherServices::ResetRecord();
        m_Machine->ChangePhase(phase);
        const bool menu = phase == GamePhase::MAIN_MENU;
        EXPECT_EQ(PublisherServices::GetRecord().m_CrossPromoShown, menu ? 1 : 0) << ToString(phase);
        // A lower bound, not an exact count, because GAME also passes through KICKOFF and both
        // changes may hide the promotion.
        EXPECT_GE(PublisherServices::GetRecord().m_CrossPromoHidden, menu ? 0 : 1) << ToString(phase);
        m_Machine->ChangePhase(phase == GamePhase::GAME ? GamePhase::GAME : phase);
        // Judged by the phase the machine ended in, since a request for GAME leaves it in KICKOFF.
        const bool canShow = m_Machine->currentPhase() == GamePhase::MAIN_MENU || m_Machine->currentPhase() == GamePhase::SHOP;
        EXPECT_EQ(m_Machine->CheckCanShow(), canShow) << ToString(phase);
    }
}
TEST_F(FSMManagerTest, PublisherEffectsRunBeforeAnyListenerHearsTheChange)
{
    // What each listener saw of the publisher's record when it heard the phase.
    std::vector<int> startedWhenHeard;
    std::vector<int> finishedWhenHeard;
    // Copies the counters at the moment of each notification; reading them after ChangePhase
    // returns could not show which came first.
    m_Machine->onGamePhaseChanged.Add([&](GamePhase) {
        startedWhenHeard.push_back(PublisherServices::GetRecord().m_GamesStarted);
        finishedWhenHeard.push_back(PublisherServices::GetRecord().m_GamesFinished);
    });
    m_Machine->ChangePhase(GamePhase::GAME); // and KICKOFF
    m_Machine->ChangePhase(GamePhase::SUCCESS);
    // The entries stand for GAME, KICKOFF and SUCCESS. If listeners were told first, the started
    // list would open with 0 and the finished list would close with 0.
    EXPECT_THAT(startedWhenHeard, ::testing::ElementsAre(1, 1, 1));
    EXPECT_THAT(finishedWhenHeard, ::testing::ElementsAre(0, 0, 1));
    EXPECT_EQ(m_Wiring.m_MatchResults, (std::vector<std::string>{"MatchWon"}));
}
} // namespace
} // namespace Sidestep::Testing
