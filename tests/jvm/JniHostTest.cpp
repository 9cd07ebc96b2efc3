// The host bridge over JNI, driven inside a real Java VM against the stand-in activity that shares
// the phone activity's GameHost declarations. Each test connects to a fresh activity.

#include "TestJvm.h"

#include "platform/host/StandInHost.h"
#include "platform/host/jni/JavaHostConnection.h"
#include "platform/host/jni/JniStrings.h"
#include "platform/scene/GameObject.h"
#include "services/ADManager.h"
#include "services/PublisherServices.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <thread>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
// Class names are given with slashes, the form that JNI's FindClass takes.
constexpr const char* c_StandIn = "org/sidestep/game/StandInActivity";
constexpr const char* c_Incomplete = "org/sidestep/game/IncompleteActivity";
constexpr const char* c_Text = "()Ljava/lang/String;";

// Holds one connected Java activity per test as a local reference, and collects what the host
// answers together with the thread the handler ran on. A test that connects again has to install
// its own answer handler, as the last tests here do.
class JniHostTest : public EngineFixture
{
protected:
    // The base runs first because m_Engine is needed on the next step. The VM's output is emptied
    // before connecting, so a warning left by earlier work is not charged to this test, while one
    // printed during the connection is.
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Engine->AddSystem<HostAnswerPump>();
        TestJvm::TakeOutput();
        m_Activity = Connect(c_StandIn);
        HostActivity::Current().SetAnswerHandler([this](const std::string& _Answer) {
            m_Answers.push_back({_Answer, std::this_thread::get_id()});
        });
    }

    void TearDown() override
    {
        // Comes before the output is taken below, so a warning printed while disconnecting still
        // fails the test. The reference-counting test has already disconnected by now, so this
        // also runs with no host connected.
        Disconnect();
        Jvm().Env()->DeleteLocalRef(m_Activity);
        // CheckJNI only warns about some misuses (an unchecked exception, a local reference overflow).
        const std::string output = TestJvm::TakeOutput();
        EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
        // The VM outlives the test, so a pending exception would spill into the next test's JNI
        // calls.
        EXPECT_FALSE(Jvm().Env()->ExceptionCheck());
        EngineFixture::TearDown();
    }

    static TestJvm& Jvm() { return TestJvm::Get(); }

    // Connects a new instance while any earlier host may still be connected. The result is a local
    // reference that the caller must delete. EXPECT is used because a fatal gtest assertion cannot
    // stand in a function that returns a value.
    jobject Connect(const char* _Class)
    {
        jobject activity = Jvm().NewObject(_Class);
        std::string error;
        EXPECT_TRUE(ConnectJavaHost(Jvm().Vm(), activity, error)) << error;
        return activity;
    }

    static void Disconnect() { DisconnectJavaHost(); }

    // The expectations rely on each read emptying the Java side's record, so a comparison covers
    // just the calls since the last read. Several calls come back joined by newlines.
    std::string TakeCalls() { return Jvm().CallString(m_Activity, "takeCalls", c_Text); }
    // After this returns, the answers have been sent but not yet delivered: the handler runs
    // during the next Frames call.
    void AwaitAnswers() { Jvm().CallVoid(m_Activity, "awaitAnswers", "()V"); }
    void SetText(const char* _Setter, const std::string& _Text)
    {
        // The reference is deleted by hand because this thread never returns from a native method
        // into Java, which is the point where the VM would free its local references.
        jstring text = Jni::NewString(Jvm().Env(), _Text);
        Jvm().CallVoid(m_Activity, _Setter, "(Ljava/lang/String;)V", text);
        Jvm().Env()->DeleteLocalRef(text);
    }

    struct Answer
    {
        std::string m_Text;
        // Left as a default id by the tests that install a handler of their own, since they do not
        // check the thread.
        std::thread::id m_Thread;
    };
    jobject m_Activity = nullptr;
    std::vector<Answer> m_Answers;
};

TEST_F(JniHostTest, EveryHostAndPublisherMethodReachesTheActivityByItsNameWithItsArguments)
{
    struct Case
    {
        const char* m_Method;
        std::optional<bool> m_Argument;
        const char* m_Seen;
    };
    // Both values of each flag are tried, so a bridge that always passed the same one would fail.
    const Case cases[] = {
        {"loadNative", true, "loadNative true"},   {"loadNative", false, "loadNative false"},
        {"loadBanner", true, "loadBanner true"},   {"loadBanner", false, "loadBanner false"},
        {"loadVideo", false, "loadVideo false"},   {"loadVideo", true, "loadVideo true"},
        {"openPolicy", std::nullopt, "openPolicy"}, {"moreGame", std::nullopt, "moreGame"},
        {"exitGame", std::nullopt, "exitGame"},
    };
    for (const Case& call : cases)
    {
        HostActivity::Current().Call(call.m_Method, call.m_Argument);
        EXPECT_EQ(TakeCalls(), call.m_Seen);
    }
    // The last text mixes Chinese with a four-byte UTF-8 character. JNI's modified UTF-8 writes
    // such a character as two surrogates of three bytes each, so the text comes back unchanged
    // only if it is properly converted both ways.
    for (const std::string platform : {"desktop", "oppo", "", "平台 \xF0\x9F\x8F\x88"})
    {
        SetText("setPlatform", platform);
        EXPECT_EQ(HostActivity::Current().CallForString("curPlatform"), platform);
        EXPECT_EQ(TakeCalls(), "curPlatform");
    }

    PublisherServices::ShowInterstitial([] {});
    EXPECT_EQ(TakeCalls(), "showInterstitial");
    // The expected text lists the keys alphabetically, not in the order given here, and names the
    // Java class each value arrived as.
    PublisherServices::TrackCustomEvent("MatchWon", {{"MatchIndex", 0}, {"HumanScore", 1}, {"IAScore", 3}, {"ScoreDiff", 2}});
    EXPECT_EQ(TakeCalls(), "trackCustomEvent MatchWon {HumanScore=1:Integer, IAScore=3:Integer, MatchIndex=0:Integer, ScoreDiff=2:Integer}");
    PublisherServices::TrackCustomEvent("EquipItem", {{"Key", std::string("ball_gold")}});
    EXPECT_EQ(TakeCalls(), "trackCustomEvent EquipItem {Key=ball_gold:String}");

    // A method added to GameHost.java that the bridge never calls shows up here.
    EXPECT_EQ(Jvm().CallString(m_Activity, "uncalledMethods", c_Text), "");
    EXPECT_EQ(CountLogs("Host:"), 0);
}

TEST_F(JniHostTest, EventValuesAreBoxedByTypeAndAnUnknownTypeIsLeftOutWithAWarning)
{
    // 1 << 40 is 1099511627776, too large for a Java Integer, so it shows that the 64-bit value is
    // not narrowed. 0.5 and 0.25 are exact in binary and therefore print without rounding noise.
    PublisherServices::TrackCustomEvent("Mixed", {{"int", -7}, {"long", std::int64_t{1} << 40}, {"float", 0.5f},
        {"double", 0.25}, {"bool", true}, {"text", "球 ok"}, {"odd", std::vector<int>{1}}});
    EXPECT_EQ(TakeCalls(), "trackCustomEvent Mixed {bool=true:Boolean, double=0.25:Double, float=0.5:Float, "
                           "int=-7:Integer, long=1099511627776:Long, text=球 ok:String}");
    EXPECT_EQ(CountLogs("property odd has a type the Java SDK cannot take"), 1);
    // Bytes that are not UTF-8 reach Java as replacement characters, never as a VM abort.
    PublisherServices::TrackCustomEvent("Bad\xC3", {{"Key", std::string("\xFF\xFE")}});
    // The lone lead byte C3 has nothing after it and becomes one replacement character. FF and FE
    // can never occur in UTF-8 and become one each, which makes two in the value.
    EXPECT_EQ(TakeCalls(), "trackCustomEvent Bad\xEF\xBF\xBD {Key=\xEF\xBF\xBD\xEF\xBF\xBD:String}");
}

TEST_F(JniHostTest, VideoAnswersSentOnAJavaThreadRunOnTheMainThreadAtTheStartOfTheNextFrame)
{
    // The bridge passes the host's text on as it came; judging it is the game's ad manager's business.
    for (const char* sent : {"1", "0", "2"})
    {
        m_Answers.clear();
        SetText("setVideoAnswer", sent);
        HostActivity::Current().Call("loadVideo", false);
        AwaitAnswers(); // the answer has reached the native side
        EXPECT_EQ(Jvm().CallString(m_Activity, "answeredOn", c_Text), "host-answers");
        EXPECT_TRUE(m_Answers.empty()) << "answered inside the call or on the Java thread";
        Frames(1);
        ASSERT_EQ(m_Answers.size(), 1u) << sent;
        EXPECT_EQ(m_Answers[0].m_Text, sent);
        EXPECT_EQ(m_Answers[0].m_Thread, std::this_thread::get_id());
        // A second frame with nothing new sent shows that a delivered answer does not stay queued.
        Frames(1);
        EXPECT_EQ(m_Answers.size(), 1u) << "delivered twice";
    }
}

TEST_F(JniHostTest, TheGamesRewardedVideoIsAnsweredByTheJavaHostThroughTheBridgeObject)
{
    ADManager::KeepLog(true);
    GameObject::Create("ADManager")->AddComponent<ADManager>();
    std::vector<bool> results;
    for (const char* answer : {"1", "0"})
    {
        SetText("setVideoAnswer", answer);
        PublisherServices::ShowRewardedVideo([&results](bool _Watched) { results.push_back(_Watched); });
        AwaitAnswers();
        // In the first pass nothing has been answered yet, so the size is 0. In the second pass it
        // is still 1, from the first video, until the frame runs.
        EXPECT_EQ(results.size(), std::string(answer) == "1" ? 0u : 1u) << "answered before the frame";
        Frames(1);
    }
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(TakeCalls(), "loadVideo false\nloadVideo false");
}

TEST_F(JniHostTest, AnswersFromManyJavaThreadsAtOnceAreAllDeliveredInTheOrderEachSent)
{
    constexpr int c_Threads = 4;
    constexpr int c_Each = 500;
    // Four threads sending 500 answers each make 2000, and a single frame must deliver them all,
    // so everything has to be sent by the time flood returns.
    Jvm().CallStaticVoid(c_StandIn, "flood", "(II)V", c_Threads, c_Each);
    Frames(1);
    ASSERT_EQ(m_Answers.size(), static_cast<std::size_t>(c_Threads * c_Each));
    // Holds the index expected next from each thread. A thread seen for the first time starts at
    // 0, because the map value-initialises a missing entry.
    std::map<int, int> next;
    for (const Answer& answer : m_Answers)
    {
        // An answer reads "thread:index". For "2:17" this gives thread 2 and index 17, which must
        // equal next[2] before it moves on to 18. How the threads interleave with each other is
        // left open.
        const int thread = std::stoi(answer.m_Text.substr(0, answer.m_Text.find(':')));
        const int index = std::stoi(answer.m_Text.substr(answer.m_Text.find(':') + 1));
        EXPECT_EQ(index, next[thread]++) << "thread " << thread;
    }
}

TEST_F(JniHostTest, EachInterstitialCompletesOnceInOrderAtTheNextFrameAndAStrayCompletionIsIgnored)
{
    std::vector<std::string> completed;
    PublisherServices::ShowInterstitial([&] { completed.push_back("first"); });
    // Asked for while the first is still unanswered, so two completions wait at once and must be
    // matched to their callbacks in the order shown.
    PublisherServices::ShowInterstitial([&] { completed.push_back("second"); });
    AwaitAnswers();
    EXPECT_TRUE(completed.empty());
    Frames(1);
    EXPECT_EQ(completed, (std::vector<std::string>{"first", "second"}));

    // Both callbacks have been used up by now, so this completion has nothing to match. It must
    // leave one log line and run neither callback again.
    Jvm().CallStaticVoid(c_StandIn, "strayInterstitial", "()V");
    Frames(2);
    EXPECT_EQ(completed.size(), 2u);
    EXPECT_EQ(CountLogs("an interstitial completed that the game did not show"), 1);
}

TEST_F(JniHostTest, MissingOrFailingJavaMethodsAreOneLogLineEachAndTheGameGoesOn)
{
    // The member is about to be overwritten, and TearDown deletes just the reference it finds
    // there, so the fixture's own activity has to be released here.
    Jvm().Env()->DeleteLocalRef(m_Activity);
    m_Activity = Connect(c_Incomplete);
    HostActivity::Current().SetAnswerHandler([this](const std::string& _Answer) { m_Answers.push_back({_Answer, {}}); });
    // More than one round shows that a complaint is logged once per method and not once per call.
    constexpr int c_Rounds = 3;
    int interstitials = 0;
    for (int round = 0; round < c_Rounds; ++round)
    {
        HostActivity& host = HostActivity::Current();
        host.Call("loadNative", true);
        host.Call("loadBanner", true);
        host.Call("loadVideo", false);
        host.Call("openPolicy", std::nullopt);
        host.Call("moreGame", std::nullopt);
        host.Call("exitGame", std::nullopt);
        EXPECT_EQ(host.CallForString("curPlatform"), "");
        PublisherServices::ShowInterstitial([&] { ++interstitials; });
        PublisherServices::TrackCustomEvent("EquipItem", {{"Key", std::string("k")}});
        // Most JNI functions may not be called with an exception pending, so the bridge has to
        // clear what openPolicy and curPlatform throw before it returns.
        EXPECT_FALSE(Jvm().Env()->ExceptionCheck());
        Frames(1);
    }
    // loadNative does exist on this class, and its count proves that the failing calls around it
    // do not stop a working one.
    EXPECT_EQ(Jvm().IntField(m_Activity, "nativeAdverts"), c_Rounds);
    // A video or interstitial that cannot be asked for is answered as failed or done, never left waiting.
    ASSERT_EQ(m_Answers.size(), static_cast<std::size_t>(c_Rounds));
    for (const Answer& answer : m_Answers)
        EXPECT_EQ(answer.m_Text, "0");
    EXPECT_EQ(interstitials, c_Rounds);

    for (const char* line : {"the activity has no method loadBanner(Z)V", "the activity has no method loadVideo(Z)V",
             "the activity has no method moreGame()V", "the activity has no method exitGame()V",
             "the activity has no method showInterstitial()V",
             "the activity has no method trackCustomEvent(Ljava/lang/String;Ljava/util/Map;)V",
             "openPolicy()V threw java.lang.UnsupportedOperationException: no policy page",
             "curPlatform()Ljava/lang/String; threw java.lang.IllegalStateException: no platform"})
        EXPECT_EQ(CountLogs(line), 1) << line;
    // Six missing methods and two that throw make eight, so the lines listed above are the whole
    // of what the bridge logged.
    EXPECT_EQ(CountLogs("Host:"), 8);
}

TEST_F(JniHostTest, AnObjectThatCannotServeAsTheHostIsRefusedAndTheConnectedHostStays)
{
    // java.lang.Object comes from the VM's bootstrap class loader, which does not see the classes
    // on the test class path.
    jobject plain = Jvm().NewObject("java/lang/Object");
    std::string error;
    EXPECT_FALSE(ConnectJavaHost(Jvm().Vm(), plain, error));
    EXPECT_NE(error.find("cannot load org.sidestep.game.HostAnswers"), std::string::npos) << error;
    Jvm().Env()->DeleteLocalRef(plain);
    // The refused attempt must leave the earlier connection in place, so this call still arrives
    // at the fixture's activity.
    HostActivity::Current().Call("moreGame", std::nullopt);
    EXPECT_EQ(TakeCalls(), "moreGame");
}

TEST_F(JniHostTest, ALongRunHoldsNoMoreReferencesThanItsFirstRoundAndDisconnectingReleasesThemAll)
{
    // The baseline has to be taken with no host connected, so that the last check can tell whether
    // disconnecting gave back every global reference.
    Disconnect();
    const JniReferenceCount unconnected = Jvm().CountReferences();
    std::string error;
    ASSERT_TRUE(ConnectJavaHost(Jvm().Vm(), m_Activity, error)) << error;
    HostActivity::Current().SetAnswerHandler([this](const std::string& _Answer) { m_Answers.push_back({_Answer, {}}); });
    int interstitials = 0;
    // One pass over the whole bridge. It waits for the answers, delivers them in a frame and
    // empties the Java record, so no round leaves work over for the next.
    auto round = [&] {
        HostActivity& host = HostActivity::Current();
        host.Call("loadNative", true);
        host.Call("loadBanner", false);
        host.Call("loadVideo", false);
        host.Call("openPolicy", std::nullopt);
        host.Call("moreGame", std::nullopt);
        host.Call("exitGame", std::nullopt);
        host.CallForString("curPlatform");
        PublisherServices::ShowInterstitial([&] { ++interstitials; });
        PublisherServices::TrackCustomEvent("MatchLost", {{"MatchIndex", 1}, {"HumanScore", 1}, {"IAScore", 3}, {"ScoreDiff", 2}});
        AwaitAnswers();
        Frames(1);
        TakeCalls();
    };
    // The first round runs before the baseline is counted, so references created once on first use
    // do not look like growth.
    round();
    const JniReferenceCount first = Jvm().CountReferences();
    EXPECT_GT(first.m_Globals, unconnected.m_Globals) << "the count does not see the bridge's own references";
    constexpr int c_Rounds = 300;
    for (int i = 0; i < c_Rounds; ++i)
        round();
    const JniReferenceCount last = Jvm().CountReferences();
    // Leaking a single reference per round would put this 300 above the first count.
    EXPECT_EQ(last.m_Globals, first.m_Globals);
    EXPECT_EQ(last.m_Locals, first.m_Locals);
    // The 300 rounds of the loop and the one before it give 301.
    EXPECT_EQ(m_Answers.size(), static_cast<std::size_t>(c_Rounds + 1));
    EXPECT_EQ(interstitials, c_Rounds + 1);

    // The count sees a local reference the test holds, so an equal count above means none was left behind.
    jobject held = Jvm().NewObject("java/lang/Object");
    EXPECT_EQ(Jvm().CountReferences().m_Locals, last.m_Locals + 1);
    Jvm().Env()->DeleteLocalRef(held);

    Disconnect();
    EXPECT_EQ(Jvm().CountReferences().m_Globals, unconnected.m_Globals);
}
} // namespace
} // namespace Sidestep::Testing
