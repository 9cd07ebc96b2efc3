// The host bridge: rewarded-video answers, the automatic ad request, and the stand-in host.

#include "support/EngineFixture.h"
#include "support/StandInWiring.h"

#include "core/FSMManager.h"
#include "platform/host/StandInHost.h"
#include "services/ADManager.h"
#include "services/PublisherServices.h"

#include <gmock/gmock.h>

namespace Sidestep::Testing
{
namespace
{
class ADManagerTest : public EngineFixture
{
protected:
    StandInWiring m_Wiring;
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto host = std::make_unique<StandInHost>("1");
        // The raw pointer is taken before the move, which empties the unique_ptr. HostActivity
        // owns the host from then on, so m_Host must not be used after TearDown.
        m_Host = host.get();
        HostActivity::Install(std::move(host));
        m_Engine->AddSystem<HostAnswerPump>();
        ADManager::KeepLog(true);
        m_Bridge = GameObject::Create("ADManager")->AddComponent<ADManager>();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        // Removed after the base tear-down, so anything that still runs during it finds a host
        // installed.
        HostActivity::Install(nullptr);
    }
    // Turns each recorded call into text such as "loadVideo(false)", which lets a test compare
    // names, arguments and order at once. A call without an argument is just its name.
    std::vector<std::string> Methods() const
    {
        std::vector<std::string> methods;
        for (const auto& call : m_Host->Calls())
            methods.push_back(call.m_Method + (call.m_Argument ? (*call.m_Argument ? "(true)" : "(false)") : ""));
        return methods;
    }

    StandInHost* m_Host = nullptr;
    ADManager* m_Bridge = nullptr;
};

// A video is settled by its first valid answer; whatever the host sends after that, or before any
// video was asked for, changes nothing (a second "1" would pay a bonus twice or reopen a lost match).
TEST_F(ADManagerTest, FirstValidAnswerSettlesTheVideoAndLaterAnswersAreIgnored)
{
    struct Case
    {
        const char* m_Name;
        bool m_WithFailure;
        std::vector<std::string> m_Answers;
        int m_Successes;
        int m_Failures;
    };
    const Case cases[] = {
        {"watched twice", true, {"1", "1"}, 1, 0},
        {"watched then closed", true, {"1", "0"}, 1, 0},
        {"closed then watched", true, {"0", "1"}, 0, 1},
        {"closed, no failure callback, then watched", false, {"0", "1"}, 0, 0},
        {"nonsense first, then watched", true, {"yes", "", "1", "0"}, 1, 0},
    };
    // All the cases share one bridge, so a request left open by one would spoil the next.
    for (const Case& test : cases)
    {
        int successes = 0;
        int failures = 0;
        // Declared as std::function because the conditional below needs a type that nullptr
        // converts to; a bare lambda would not compile there.
        std::function<void()> failure = [&] { ++failures; };
        m_Bridge->ShowVideo([&] { ++successes; }, test.m_WithFailure ? failure : nullptr, false);
        // An unreadable answer settles nothing: after "yes" and "", the "1" still pays, and the
        // final "0" comes too late. A "0" without a failure callback does settle, so the "1" after
        // it pays nothing.
        for (const std::string& answer : test.m_Answers)
            m_Bridge->Video_CallBack(answer);
        EXPECT_EQ(successes, test.m_Successes) << test.m_Name;
        EXPECT_EQ(failures, test.m_Failures) << test.m_Name;
        EXPECT_FALSE(m_Bridge->IsVideoOpen() || m_Bridge->HasPendingSuccess() || m_Bridge->HasPendingFailure()) << test.m_Name;
        Frames(70); // past the second in which only the first stray answer is logged
    }
    // 'yes' is the first stray answer of its second, so it gets the line, and the empty answer
    // after it does not. The wait after the previous case is what makes that second a new one.
    EXPECT_EQ(CountLogs("ignored the host's answer 'yes'"), 1);
}

TEST_F(ADManagerTest, AnswerWithNoVideoOpenIsLoggedAndIgnored)
{
    int successes = 0;
    // The early "1" must not be saved up: the video shown next succeeds once, not twice.
    m_Bridge->Video_CallBack("1");
    EXPECT_EQ(CountLogs("no video is waiting"), 1);
    // A new video is answered normally after a stray answer.
    m_Bridge->ShowVideo([&] { ++successes; }, nullptr, false);
    m_Bridge->Video_CallBack("1");
    EXPECT_EQ(successes, 1);
}

// A host answering in a loop once wrote a log line per answer.
TEST_F(ADManagerTest, AFloodOfStrayAnswersIsCountedAndLoggedAtMostOnceASecond)
{
    // All thousand answers arrive within one frame, so only the first is logged and 999 stay
    // counted but unreported.
    for (int i = 0; i < 1000; ++i)
        m_Bridge->Video_CallBack(i % 2 == 0 ? "1" : "junk\n");
    EXPECT_EQ(CountLogs("ignored"), 1);
    // Half a second at 60 frames a second: still inside the quiet period, so the next answer is
    // only counted.
    Frames(30);
    m_Bridge->Video_CallBack("1");
    EXPECT_EQ(CountLogs("ignored"), 1);
    // 70 frames have now passed since the first line, more than a second, so the next answer may
    // be logged.
    Frames(40);
    m_Bridge->Video_CallBack("1");
    ASSERT_EQ(CountLogs("ignored"), 2);
    // The 999 held back, the one after 30 frames and this one make 1001.
    EXPECT_NE(m_Logs.back().m_Message.find("1001 answers"), std::string::npos) << m_Logs.back().m_Message;
    for (const auto& log : m_Logs)
        EXPECT_EQ(log.m_Message.find('\n'), std::string::npos) << log.m_Message;
}

TEST_F(ADManagerTest, HostAnswerIsLoggedShortAndWithControlCharactersEscaped)
{
    m_Bridge->ShowVideo([] {}, nullptr, false);
    // The escape and the newline could alter a terminal or fake a second log line, and the long
    // tail tests the cut. The answer is 14 + 100000 bytes long.
    const std::string answer = "\x1b[2J\nfake line" + std::string(100000, 'x');
    m_Bridge->Video_CallBack(answer);
    ASSERT_EQ(CountLogs("ignored the host's answer"), 1);
    const std::string& line = m_Logs.back().m_Message;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    EXPECT_NE(line.find("\\x1b[2J\\nfake line"), std::string::npos) << line;
    // The size reported is that of the whole answer, 100014 bytes, although the text itself is cut
    // to keep the line under 200 characters.
    EXPECT_NE(line.find("(" + std::to_string(answer.size()) + " bytes)"), std::string::npos) << line;
    EXPECT_LT(line.size(), 200u);
}

TEST_F(ADManagerTest, RewardedVideoOfThePublisherIsAnsweredByTheHostNextFrame)
{
    std::vector<bool> results;
    PublisherServices::ShowRewardedVideo([&results](bool _Watched) { results.push_back(_Watched); });
    EXPECT_TRUE(results.empty()) << "a host answers later, never inside the call";
    Frames(1);
    // Changed only after the first answer has been delivered, so the two requests end differently.
    m_Host->SetVideoAnswer("0");
    PublisherServices::ShowRewardedVideo([&results](bool _Watched) { results.push_back(_Watched); });
    Frames(1);
    EXPECT_THAT(results, ::testing::ElementsAre(true, false));
    EXPECT_THAT(Methods(), ::testing::ElementsAre("loadVideo(false)", "loadVideo(false)"));
}

TEST_F(ADManagerTest, AutomaticRequestOnlyInTheMenus)
{
    FSMManager* machine = GameObject::Create("FSMManager")->AddComponent<FSMManager>();
    m_Wiring.ConnectPhases(*machine);
    Frames(1); // MAIN_MENU
    machine->ChangePhase(GamePhase::GAME);
    // Drops whatever the start-up and the phase changes recorded, so the list holds only what
    // AutoCustom sends.
    m_Host->ClearCalls();
    m_Bridge->AutoCustom();
    EXPECT_TRUE(m_Host->Calls().empty()) << "in KICKOFF nothing goes to the host";
    machine->ChangePhase(GamePhase::MAIN_MENU);
    m_Bridge->AutoCustom();
    EXPECT_THAT(Methods(), ::testing::ElementsAre("loadNative(true)", "loadBanner(true)"));

    // The timer: first after 5 s of game time, then every 40 s.
    m_Host->ClearCalls();
    // 298 frames are about 4.97 seconds, and one more has already run, which is still short of 5.
    // The three frames after the check carry the time past it.
    Frames(5 * 60 - 2);
    EXPECT_TRUE(m_Host->Calls().empty());
    Frames(3);
    EXPECT_EQ(m_Host->Calls().size(), 2u);
}

TEST_F(ADManagerTest, ResultPhasesAskForAnAdAndExitQuits)
{
    FSMManager* machine = GameObject::Create("FSMManager")->AddComponent<FSMManager>();
    m_Wiring.ConnectPhases(*machine);
    machine->ChangePhase(GamePhase::SUCCESS);
    machine->ChangePhase(GamePhase::FAILURE);
    // One native ad for each result phase, with false as the argument, where the automatic request
    // in the menus passes true.
    EXPECT_THAT(Methods(), ::testing::ElementsAre("loadNative(false)", "loadNative(false)"));
    EXPECT_FALSE(m_Bridge->CheckIsOppo());
    m_Bridge->ExitGame();
    // ExitGame only raises the engine's quit flag, which is why the test can go on to read it.
    EXPECT_TRUE(m_Engine->QuitRequested());
}
} // namespace
} // namespace Sidestep::Testing
