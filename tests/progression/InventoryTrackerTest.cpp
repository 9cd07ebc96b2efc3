/*
 * Checks how events of play become progress on unlockable items. Events raised by the players'
 * move systems and dodge detectors, the ball, the ranking and the user's currency reach the
 * inventory tracker, and the tests read the outcome back from the item catalogue. The tests that
 * use players start the game first, then make the players and enter the GAME phase, since a result
 * phase stops tackles and jukes from counting and closes an open possession. The play-day tests
 * override the clock and restart the game, so that the stored last login is compared with a new
 * date. Progress builds up within a test, so the order of its steps matters.
 */
#include "progression/ItemFixture.h"

#include "match/GameManager.h"
#include "platform/time/Time.h"
#include "simulation/Ball.h"
#include "simulation/DodgeDetector.h"
#include "simulation/MoveSystem.h"
#include "simulation/Player.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace Sidestep::Testing
{
namespace
{
class InventoryTrackerTest : public ItemFixture
{
protected:
    // Puts the detector and the move system on the same object as the player, because the tests
    // raise dodges through GetMoveSystem()->GetDodgeDetector().
    Player& MakePlayer(PlayerType _Type)
    {
        GameObject* object = GameObject::Create("Player");
        Player* player = object->AddComponent<Player>();
        object->AddComponent<DodgeDetector>();
        object->AddComponent<MoveSystem>();
        player->SetPlayerType(_Type);
        player->SetTeam(Team::A);
        return *player;
    }

    // Copies the values, so a snapshot taken before an event stays as it was while the items
    // change.
    std::map<std::string, float> Progresses() const
    {
        std::map<std::string, float> progress;
        for (const UnlockableData* item : ItemCatalogue::Instance().Items())
            progress[item->m_Key] = item->Progress();
        return progress;
    }

    void Phase(GamePhase _Phase) { FSMManager::Instance()->ChangePhase(_Phase); }
};
} // namespace

// Each method's event moves exactly its own items, by its own amount, and only for the user's runner.
TEST_F(InventoryTrackerTest, EveryMethodIsAdvancedByItsEvent)
{
    // Set before StartGame so that the match is there from the start; the overtime case below
    // needs GameManager::Instance().
    m_WithMatch = true;
    InventoryManager& inventory = StartGame();
    InventoryTracker& tracker = inventory.Tracker();
    Player& human = MakePlayer(PlayerType::Human);
    Player& teammate = MakePlayer(PlayerType::IA);
    Player& fake = MakePlayer(PlayerType::FakeHuman);
    Phase(GamePhase::GAME);

    struct Case
    {
        const char* m_What;
        std::function<void()> m_Event;
        // An amount to add for most methods, but the final value for REACH_RANK and CURRENCY.
        std::map<Method, float> m_Expected; // every other celebration stays where it was
    };
    // The cases run in order on one game and are not independent. The tackle and juke after the
    // result expect nothing because the win and defeat cases before them have left the GAME phase,
    // so a new case that needs a running match belongs above those two.
    const Case cases[] = {
        {"tackle", [&] { human.GetMoveSystem()->OnBumpEnemy.Invoke(&human); }, {{Method::TACKLE, 1}}},
        {"tackle by an AI team-mate", [&] { teammate.GetMoveSystem()->OnBumpEnemy.Invoke(&teammate); }, {}},
        {"tackle by a fake human", [&] { fake.GetMoveSystem()->OnBumpEnemy.Invoke(&fake); }, {}},
        {"interception", [&] { human.GetMoveSystem()->OnInterceptBall.Invoke(&human); }, {{Method::INTERCEPTION, 1}}},
        {"interception by nobody", [&] { tracker.OnInterceptBall(nullptr); }, {}},
        {"juke", [&] { human.GetMoveSystem()->GetDodgeDetector()->OnDodge.Invoke(&human); }, {{Method::JUKE, 1}}},
        {"juke by an AI team-mate", [&] { teammate.GetMoveSystem()->GetDodgeDetector()->OnDodge.Invoke(&teammate); }, {}},
        {"carry from yard 20 to 55 in 4 s",
         [&] {
             // Gaining the ball at yard 20 opens the possession; losing it at 55 closes it and
             // credits 55 - 20 = 35 yards. The 240 frames make 4 seconds, at 60 frames a second.
             tracker.OnBallHolderChange(&human, nullptr, 20.0f);
             Frames(240);
             // The first argument is the new holder, the second the one who lost the ball. The
             // team-mate's own possession, opened by this, earns nothing.
             Ball::Instance()->OnBallHolderChange.Invoke(&teammate, &human, 55.0f);
         },
         {{Method::DISTANCE, 35}, {Method::BALL_POSSESSION, 4}}},
        {"carry backwards from 30 to 10",
         [&] {
             // 10 - 30 would be -20 yards, but a loss of ground counts as 0 and never lowers the
             // progress. The second of holding the ball is still credited.
             tracker.OnBallHolderChange(&human, nullptr, 30.0f);
             Frames(60);
             tracker.OnBallHolderChange(nullptr, &human, 10.0f);
         },
         {{Method::DISTANCE, 0}, {Method::BALL_POSSESSION, 1}}},
        {"carry of 150 yards",
         [&] {
             // From -50 to 100 is 150 yards, of which a single carry is credited with at most 100.
             tracker.OnBallHolderChange(&human, nullptr, -50.0f);
             Frames(60);
             tracker.OnBallHolderChange(nullptr, &human, 100.0f);
         },
         {{Method::DISTANCE, 100}, {Method::BALL_POSSESSION, 1}}},
        {"carry by a team-mate",
         [&] {
             tracker.OnBallHolderChange(&teammate, nullptr, 0.0f);
             Frames(60);
             tracker.OnBallHolderChange(nullptr, &teammate, 50.0f);
         },
         {}},
        {"touchdown", [&] { Ball::Instance()->OnTouchDown.Invoke(Team::A, &human); }, {{Method::SCORE_TOUCHDOWN, 1}}},
        {"touchdown by a team-mate", [&] { tracker.OnTouchDown(Team::A, &teammate); }, {}},
        {"touchdown in overtime",
         [&] {
             // Straight to the tracker: the match manager would also end the match on a golden goal.
             GameManager::Instance()->ForceGoldenGoal();
             tracker.OnTouchDown(Team::A, &human);
         },
         {{Method::SCORE_TOUCHDOWN, 1}, {Method::SCORE_OVERTIME_TOUCHDOWN, 1}}},
        {"rank up to rank number 4", [&] { RankingManager::Instance()->OnRankUp.Invoke(4); }, {{Method::REACH_RANK, 4}}},
        {"currency to 70", [&] { UserInfo::Instance()->SetCurrency(70); }, {{Method::CURRENCY, 70}}},
        {"a win", [&] { Phase(GamePhase::SUCCESS); }, {{Method::WIN, 1}, {Method::PLAYED_GAMES, 1}}},
        {"a defeat", [&] { Phase(GamePhase::FAILURE); }, {{Method::PLAYED_GAMES, 1}}},
        {"a tackle after the result", [&] { human.GetMoveSystem()->OnBumpEnemy.Invoke(&human); }, {}},
        {"a juke after the result", [&] { human.GetMoveSystem()->GetDodgeDetector()->OnDodge.Invoke(&human); }, {}},
        {"a new day", [&] { DateTime::OverrideNow(DateTime::Now().AddDays(1)); tracker.CheckDays(); }, {{Method::PLAY_DAYS, 1}}},
    };

    for (const Case& testCase : cases)
    {
        // Taken before the event, so an item the case does not list is expected to keep exactly
        // this value.
        std::map<std::string, float> expected = Progresses();
        for (const auto& [method, amount] : testCase.m_Expected)
        {
            const std::string key = ItemOf(method).m_Key;
            // Amounts add up over the cases: the three carries of the user's runner take the
            // expected distance from 35, through 35 again, to 135. Currency is expected at 70
            // whatever it was before.
            expected[key] = method == Method::REACH_RANK || method == Method::CURRENCY ? amount : expected[key] + amount;
        }
        testCase.m_Event();
        std::map<std::string, float> actual = Progresses();
        for (const auto& [key, progress] : expected)
        {
            // Other items follow the same events under rules of their own, such as one-match
            // challenges that fall back to 0 at a result, so they are left to the tests below.
            if (key.starts_with("celebration_"))
            {
                // Possession time is made up of frame times, so it is compared with a tolerance.
                EXPECT_NEAR(actual[key], progress, 1e-3f) << testCase.m_What << ": " << key;
            }
        }
    }
}

TEST_F(InventoryTrackerTest, OneMatchChallengesStartAgainAtEveryResult)
{
    InventoryManager& inventory = StartGame();
    Player& human = MakePlayer(PlayerType::Human);
    Phase(GamePhase::GAME);
    human.GetMoveSystem()->OnBumpEnemy.Invoke(&human);
    human.GetMoveSystem()->OnBumpEnemy.Invoke(&human);
    EXPECT_EQ(Item("color_c1").Progress(), 2.0f); // ONE_GAME, goal 3
    EXPECT_EQ(ItemOf(Method::TACKLE).Progress(), 2.0f);

    Phase(GamePhase::FAILURE);
    EXPECT_EQ(Item("color_c1").Progress(), 0.0f);
    EXPECT_EQ(ItemOf(Method::TACKLE).Progress(), 2.0f) << "lifetime progress stays";
    EXPECT_EQ(Item("color_c0").Progress(), 1.0f) << "PLAYED_GAMES is counted before the reset";

    // Reached within one match, it stays unlocked through the result.
    Phase(GamePhase::GAME);
    // The two tackles of the lost match are gone, so all three needed for the goal have to come
    // from this match.
    for (int i = 0; i < 3; ++i)
        human.GetMoveSystem()->OnBumpEnemy.Invoke(&human);
    Phase(GamePhase::SUCCESS);
    EXPECT_TRUE(Item("color_c1").Unlocked());
    EXPECT_TRUE(Item("color_a1").Unlocked()) << "WIN, goal 1";
    EXPECT_TRUE(Item("color_c0").Unlocked()) << "PLAYED_GAMES, goal 2";

    // A lifetime item once unlocked is not touched by later wins.
    Phase(GamePhase::GAME);
    // A second win would bring the count to 2 if unlocked items still advanced; it stays at 1.
    Phase(GamePhase::SUCCESS);
    EXPECT_EQ(Item("color_a1").Progress(), 1.0f);
    (void)inventory;
}

TEST_F(InventoryTrackerTest, APossessionOpenAtTheResultIsDroppedWithoutCredit)
{
    InventoryManager& inventory = StartGame();
    Player& human = MakePlayer(PlayerType::Human);
    Phase(GamePhase::GAME);
    // Moves the game clock off zero. PossessionTime is checked right after the ball is gained,
    // with no frame between, so it must hold the moment the possession began, and 0 stands for no
    // possession.
    Frames(10);
    inventory.Tracker().OnBallHolderChange(&human, nullptr, 10.0f);
    EXPECT_GT(inventory.Tracker().PossessionTime(), 0.0f);
    Phase(GamePhase::FAILURE);
    EXPECT_EQ(inventory.Tracker().PossessionTime(), 0.0f);
    // Had the possession survived the result, this loss of the ball would credit 60 - 10 = 50
    // yards.
    inventory.Tracker().OnBallHolderChange(nullptr, &human, 60.0f);
    EXPECT_EQ(ItemOf(Method::DISTANCE).Progress(), 0.0f);
    EXPECT_EQ(ItemOf(Method::BALL_POSSESSION).Progress(), 0.0f);
}

TEST_F(InventoryTrackerTest, RankAndCurrencySetProgressRatherThanAdd)
{
    UserInfo* user = GameObject::Create("UserInfo")->AddComponent<UserInfo>();
    // No currency change follows the StartGame below before the check, so the 45 expected there
    // does not depend on a change being reported to the new tracker.
    user->SetCurrency(45);
    EndGame();
    StartGame();
    EXPECT_EQ(ItemOf(Method::CURRENCY).Progress(), 45.0f) << "the balance is read when tracking starts";
    EXPECT_EQ(Item("ball_buy").Progress(), 45.0f);
    // Adding would give 45 + 80 = 125; the progress has to follow the balance itself.
    UserInfo::Instance()->SetCurrency(80);
    EXPECT_EQ(Item("ball_buy").Progress(), 80.0f);
    EXPECT_FALSE(Item("ball_buy").Unlocked()) << "a balance above the price buys nothing";

    // The event carries the rank number, counted from 1. Read as an index, 4 would mean rank
    // number 5 and unlock the item one rank early.
    RankingManager::Instance()->OnRankUp.Invoke(4);
    EXPECT_FALSE(Item("skin_rank").Unlocked());
    RankingManager::Instance()->OnRankUp.Invoke(5); // rank index 4, rank number 5
    EXPECT_TRUE(Item("skin_rank").Unlocked());
}

TEST_F(InventoryTrackerTest, EachCalendarDayCountsOnce)
{
    StartGame();
    EXPECT_EQ(Item("skin_days").Progress(), 1.0f) << "the first launch is a play day";
    EXPECT_NE(StoredRecord().find("Wednesday, December 23, 2026"), std::string::npos) << StoredRecord();

    DateTime::OverrideNow(*DateTime::FromParts(2026, 12, 23, 23, 59, 0));
    RestartGame();
    EndGame();
    StartGame();
    EXPECT_EQ(Item("skin_days").Progress(), 1.0f) << "three loads on one day";

    // Only two minutes after the last start, but past midnight: the calendar date decides, not the
    // hours elapsed.
    DateTime::OverrideNow(*DateTime::FromParts(2026, 12, 24, 0, 1, 0));
    InventoryManager& inventory = RestartGame();
    EXPECT_TRUE(Item("skin_days").Unlocked()) << "PLAY_DAYS, goal 2";
    EXPECT_EQ(ItemOf(Method::PLAY_DAYS).Progress(), 2.0f);
    EXPECT_EQ(inventory.Tracker().LastLogin().Date(), *DateTime::FromParts(2026, 12, 24));

    // Days without play are not counted.
    DateTime::OverrideNow(*DateTime::FromParts(2027, 1, 30, 12, 0, 0));
    // 37 days after the last login, yet the count rises by one, from 2 to 3.
    RestartGame();
    EXPECT_EQ(ItemOf(Method::PLAY_DAYS).Progress(), 3.0f);
}

TEST_F(InventoryTrackerTest, AClockSetAheadOnceDoesNotFreezeThePlayDays)
{
    StartGame();
    EXPECT_EQ(ItemOf(Method::PLAY_DAYS).Progress(), 1.0f);
    DateTime::OverrideNow(*DateTime::FromParts(2027, 6, 1, 12, 0, 0));
    RestartGame();
    EXPECT_EQ(ItemOf(Method::PLAY_DAYS).Progress(), 2.0f);

    // The clock is put right: the stored day, still to come, counts as today, and tomorrow is a new day.
    DateTime::OverrideNow(*DateTime::FromParts(2026, 12, 23, 18, 0, 0));
    // The stored day is now in the future. It is pulled back to today without being counted; if it
    // were kept, no day before June 2027 would count as new.
    InventoryManager& inventory = RestartGame();
    EXPECT_EQ(ItemOf(Method::PLAY_DAYS).Progress(), 2.0f);
    EXPECT_EQ(inventory.Tracker().LastLogin().Date(), *DateTime::FromParts(2026, 12, 23));
    DateTime::OverrideNow(*DateTime::FromParts(2026, 12, 24, 9, 0, 0));
    RestartGame();
    EXPECT_EQ(ItemOf(Method::PLAY_DAYS).Progress(), 3.0f);
}

TEST_F(InventoryTrackerTest, AStoredDayThatNoLongerParsesCountsAsTheEarliestDay)
{
    struct Case
    {
        const char* m_What;
        const char* m_Stored;
    };
    const Case cases[] = {
        {"written under another culture", "mercredi 23 décembre 2026"},
        {"damaged", "Wednesday, Decem 23"},
        {"empty", ""},
    };
    for (const Case& testCase : cases)
    {
        // The record pairs keys and values by position. It holds no item progress, so the count of
        // play days starts from nothing in each round.
        StoreRecordAndRestart(std::string(R"({"m_Keys":["LastLogin"],"m_Values":[")") + testCase.m_Stored + "\"]}");
        // Drops the catalogue along with the progress its items gathered in the round before, so
        // that StartGame begins with fresh ones.
        ItemCatalogue::ResetInstance();
        InventoryManager& inventory = StartGame();
        // The earliest day lies before today, so this start counts as a new play day and the last
        // login becomes a valid date again.
        EXPECT_EQ(ItemOf(Method::PLAY_DAYS).Progress(), 1.0f) << testCase.m_What;
        EXPECT_EQ(inventory.Tracker().LastLogin().Date(), DateTime::Today()) << testCase.m_What;
        EXPECT_EQ(CountLogs("is not a date of en-US"), 1) << testCase.m_What;
        // The check above expects exactly one message, so those of this round must not be left for
        // the next.
        m_Logs.clear();
        EndGame();
        ItemCatalogue::Instance().ReleaseItems();
    }
}
} // namespace Sidestep::Testing
