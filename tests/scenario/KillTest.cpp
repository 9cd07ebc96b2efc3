// The game killed with SIGKILL at random moments, over and over on one data directory: a headless
// `sim` playing series, and a shop buying the same item again and again (relocked after each purchase
// by the development command). After every kill the files must show what a player may rely on:
// - the store file loads whole (no torn save);
// - nothing done is undone: the matches played, the experience and the purchases never go back, and
//   every purchase the shop had shown as done is in the save;
// - analytics.jsonl holds each event once, never one the save does not hold yet, and every event the
//   save numbered is either in the file or still waiting in the save (the next launch sends it).
// At the end one launch runs to its end, after which the file holds exactly the events 1 ... N.
// SIDESTEP_KILLS sets the number of kills per test (default 20; raise it for a soak run) and
// SIDESTEP_KILL_SEED the timing (default 1).

#include "app/GameApp.h"
#include "app/SeriesSimulation.h"
#include "core/FSMManager.h"
#include "platform/engine/Engine.h"
#include "platform/host/StandInHost.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceFile.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/publisher/AnalyticsFile.h"
#include "platform/publisher/StandInPublisherSdk.h"
#include "platform/time/Clock.h"
#include "progression/InventoryManager.h"
#include "progression/ItemCatalogue.h"
#include "progression/RankingManager.h"
#include "progression/SaveDictionnary.h"
#include "progression/SaveManager.h"
#include "progression/UserInfo.h"
#include "services/AnalyticsOutbox.h"
#include "support/EngineFixture.h"
#include "ui/ShopView.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <signal.h>
#include <sstream>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Sidestep::Testing
{
namespace
{
constexpr int c_GoldBall = 3;           // CURRENCY 200 (assets/data/Customization)
constexpr int c_GoldPrice = 200;
constexpr int c_StartBalance = 2000000000;

int EnvInt(const char* _Name, int _Default)
{
    const char* text = std::getenv(_Name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : _Default;
}

struct ChildProgress
{
    std::atomic<int> m_Started{0}; // purchases begun
    std::atomic<int> m_Done{0};    // purchases the shop has shown as done
};

// What the files of the data directory hold after a kill.
struct DiskState
{
    bool m_Loaded = false;
    bool m_Exists = false;
    std::string m_Error;
    std::map<std::string, std::string> m_Record;
    long long m_Sequence = 0;
    std::set<long long> m_Pending;
    std::vector<AnalyticsFile::Event> m_Events;

    int Int(const std::string& _Key) const
    {
        auto found = m_Record.find(_Key);
        return found == m_Record.end() ? 0 : std::atoi(found->second.c_str());
    }
};

DiskState ReadDisk(const std::string& _Dir)
{
    DiskState state;
    std::string text;
    PreferenceFile::Values values;
    const std::string path = _Dir + "/preferences.json";
    // A launch killed before its first write leaves no file: nothing saved yet, nothing lost.
    state.m_Exists = std::filesystem::exists(path);
    if (state.m_Exists && (!PreferenceFile::ReadWhole(path, text, state.m_Error) || !PreferenceFile::Parse(text, values, state.m_Error)))
        return state;
    SaveDictionnary record;
    if (auto found = values.find(SaveManager::RecordKey()); found != values.end() && !record.FromJson(found->second, state.m_Error))
        return state;
    for (const auto& [key, value] : record)
        state.m_Record[key] = value;
    if (auto found = values.find(AnalyticsOutbox::c_PreferenceKey); found != values.end())
    {
        const nlohmann::json events = nlohmann::json::parse(found->second, nullptr, false);
        if (!events.is_object())
        {
            state.m_Error = "the stored events do not parse";
            return state;
        }
        state.m_Sequence = events.value("seq", 0LL);
        for (const auto& entry : events["pending"])
            state.m_Pending.insert(entry["seq"].get<long long>());
    }
    state.m_Events = AnalyticsFile::Read(_Dir + "/" + AnalyticsFile::c_FileName);
    state.m_Loaded = true;
    return state;
}

struct Tally
{
    int m_Kills = 0;
    int m_Torn = 0;
    int m_RolledBack = 0;
    int m_Duplicated = 0;
    int m_Ahead = 0; // events the save did not hold yet
    int m_Missing = 0;
};

// The analytics checks of one look at the disk; _Final: after a launch that ran to its end.
void CheckEvents(const DiskState& _State, bool _Final, Tally& _Tally, const std::string& _Where)
{
    std::set<long long> seen;
    for (const AnalyticsFile::Event& event : _State.m_Events)
    {
        EXPECT_GT(event.m_Sequence, 0) << _Where << ": an event without its number";
        if (!seen.insert(event.m_Sequence).second)
        {
            ++_Tally.m_Duplicated;
            ADD_FAILURE() << _Where << ": event " << event.m_Sequence << " twice";
        }
        if (event.m_Sequence > _State.m_Sequence)
        {
            ++_Tally.m_Ahead;
            ADD_FAILURE() << _Where << ": event " << event.m_Sequence << " is in the file, the save has " << _State.m_Sequence;
        }
    }
    for (long long sequence = 1; sequence <= _State.m_Sequence; ++sequence)
        if (!seen.count(sequence) && (_Final || !_State.m_Pending.count(sequence)))
        {
            ++_Tally.m_Missing;
            ADD_FAILURE() << _Where << ": event " << sequence << " is neither in the file nor waiting in the save";
        }
}

bool Loaded(const DiskState& _State, Tally& _Tally, const std::string& _Where)
{
    if (_State.m_Loaded)
        return true;
    ++_Tally.m_Torn;
    ADD_FAILURE() << _Where << ": the save does not load: " << _State.m_Error;
    return false;
}

void Print(const char* _What, const Tally& _Tally)
{
    std::printf("[ kills    ] %s: %d kills, %d torn saves, %d rolled back, %d events duplicated, %d ahead of the save, %d missing\n", _What,
                _Tally.m_Kills, _Tally.m_Torn, _Tally.m_RolledBack, _Tally.m_Duplicated, _Tally.m_Ahead, _Tally.m_Missing);
}

// Kills _Child after a random moment; false if it ended by itself.
bool KillAfter(pid_t _Child, std::mt19937& _Timing, int _MaxMicros)
{
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, _MaxMicros)(_Timing)));
    ::kill(_Child, SIGKILL);
    int status = 0;
    ::waitpid(_Child, &status, 0);
    return WIFSIGNALED(status);
}

[[noreturn]] void RunSimulationChild(const std::string& _Dir, uint64_t _Seed, int _Series)
{
    Log::SetSink([](LogLevel, std::string_view) {});
    SimulationOptions options;
    options.m_Series = _Series;
    options.m_Seed = _Seed;
    options.m_DataDir = _Dir;
    std::ostringstream out, err;
    const int code = RunSimulation(options, out, err);
    ::_exit(code == 0 ? 0 : 10 + code);
}

// The game booted headless as a player starts it, in the shop, buying the gold ball, equipping it (the
// shop does), relocking it and equipping the classic ball, for ever (or _Rounds times).
[[noreturn]] void RunShopChild(const std::string& _Dir, ChildProgress* _Progress, int _Rounds)
{
    Log::SetSink([](LogLevel, std::string_view) {});
    std::string error;
    if (!PreferenceStore::Open(_Dir, error))
        ::_exit(2);
    SaveManager::ResetInstance();
    UserInfo::ReleasePersistentValues();
    RankingManager::ReleasePersistentValues();
    ItemCatalogue::Instance().ReleaseItems();
    HostActivity::Install(std::make_unique<StandInHost>("1"));
    auto publisher = std::make_unique<StandInPublisherSdk>();
    publisher->SetAnalyticsFile(_Dir + "/" + AnalyticsFile::c_FileName);
    PublisherSdk::Install(std::move(publisher));
    EngineOptions engineOptions;
    engineOptions.m_Clock = std::make_unique<ManualClock>(1.0 / 60.0);
    engineOptions.m_Seed = 1;
    Engine engine(std::move(engineOptions));
    Input::SetScreenSize(540, 960);
    GameApp::Boot(engine);
    engine.RunFrames(3);
    FSMManager::Required().ChangePhase(GamePhase::SHOP);
    engine.RunFrames(1);
    for (int round = 0; _Rounds == 0 || round < _Rounds; ++round)
    {
        ShopView& shop = ShopView::Required();
        InventoryManager& inventory = InventoryManager::Required();
        shop.ChangeCategory(EShopCategory::BALL, false);
        UnlockableData& gold = *inventory.GetCategoryData(EShopCategory::BALL).at(c_GoldBall);
        if (!gold.Unlocked())
        {
            shop.OnClick(c_GoldBall);
            _Progress->m_Started.fetch_add(1);
            shop.OnUnlockButton();
            if (gold.Unlocked())
                _Progress->m_Done.fetch_add(1);
            engine.RunFrames(1);
        }
        gold.ClearProgress();
        shop.OnClick(0);
        engine.RunFrames(1);
    }
    PreferenceStore::Flush();
    ::_exit(0);
}

// One launch that runs to its end (it sends what waited), then the disk, with every event checked.
template <typename TChild>
DiskState LaunchToTheEnd(const std::string& _Dir, TChild _Child, Tally& _Tally)
{
    const pid_t child = ::fork();
    if (child == 0)
        _Child();
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    DiskState last = ReadDisk(_Dir);
    if (last.m_Loaded)
        CheckEvents(last, true, _Tally, "the last launch");
    return last;
}

class KillTest : public ::testing::Test
{
protected:
    void TearDown() override { PreferenceStore::OpenInMemory(); }

    TempDir m_Dir;
    std::mt19937 m_Timing{static_cast<unsigned>(EnvInt("SIDESTEP_KILL_SEED", 1))};
    int m_Kills = EnvInt("SIDESTEP_KILLS", 20);
};
} // namespace

TEST_F(KillTest, SimulationKilledAtRandomLosesNothingItSavedAndLogsEachEventOnce)
{
    Tally tally;
    int played = 0, xp = 0;
    size_t events = 0;
    bool existed = false;
    for (int round = 0; round < m_Kills; ++round)
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            RunSimulationChild(m_Dir.Path(), 1000 + static_cast<uint64_t>(round), 1000000);
        ASSERT_TRUE(KillAfter(child, m_Timing, 600000)) << "round " << round;
        ++tally.m_Kills;
        const std::string where = "round " + std::to_string(round);
        const DiskState state = ReadDisk(m_Dir.Path());
        if (!Loaded(state, tally, where))
            continue;
        if (state.Int("nbMatchPlayed") < played || state.Int("xp") < xp || state.m_Events.size() < events || (existed && !state.m_Exists))
        {
            ++tally.m_RolledBack;
            ADD_FAILURE() << where << ": played " << state.Int("nbMatchPlayed") << " (was " << played << "), xp " << state.Int("xp")
                          << " (was " << xp << "), events " << state.m_Events.size() << " (were " << events << ")";
        }
        existed = existed || state.m_Exists;
        played = std::max(played, state.Int("nbMatchPlayed"));
        xp = std::max(xp, state.Int("xp"));
        events = std::max(events, state.m_Events.size());
        CheckEvents(state, false, tally, where);
    }
    // A launch that ends by itself sends what waited and adds its own.
    const DiskState last = LaunchToTheEnd(m_Dir.Path(), [&] { RunSimulationChild(m_Dir.Path(), 7, 1); }, tally);
    ASSERT_TRUE(last.m_Loaded) << last.m_Error;
    EXPECT_GT(last.Int("nbMatchPlayed"), played);
    Print("sim", tally);
    std::printf("[ kills    ] sim: %d matches and %zu events saved\n", last.Int("nbMatchPlayed"), last.m_Events.size());
}

TEST_F(KillTest, ShopKilledAtRandomKeepsEveryPurchaseItShowedAndLogsEachEventOnce)
{
    {
        std::string error;
        ASSERT_TRUE(PreferenceStore::Open(m_Dir.Path(), error)) << error;
        PreferenceStore::SetString(SaveManager::RecordKey(), R"({"m_Keys":["currency"],"m_Values":[")" + std::to_string(c_StartBalance) + R"("]})");
        PreferenceStore::OpenInMemory();
    }
    void* shared = ::mmap(nullptr, sizeof(ChildProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* progress = new (shared) ChildProgress();

    Tally tally;
    int purchases = 0;
    size_t events = 0;
    int killedMidPurchase = 0;
    for (int round = 0; round < m_Kills; ++round)
    {
        progress->m_Started.store(0);
        progress->m_Done.store(0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            RunShopChild(m_Dir.Path(), progress, 0);
        ASSERT_TRUE(KillAfter(child, m_Timing, 400000)) << "round " << round;
        ++tally.m_Kills;
        const int started = progress->m_Started.load(), done = progress->m_Done.load();
        killedMidPurchase += started != done;
        const std::string where = "round " + std::to_string(round);
        const DiskState state = ReadDisk(m_Dir.Path());
        if (!Loaded(state, tally, where))
            continue;
        const int balance = state.Int("currency");
        const int paid = c_StartBalance - balance;
        EXPECT_EQ(paid % c_GoldPrice, 0) << where << ": a balance of " << balance << " is no whole number of purchases";
        const int onDisk = paid / c_GoldPrice;
        // This launch's purchases on disk: at least those shown as done, at most those begun.
        if (onDisk < purchases + done || onDisk > purchases + started)
        {
            ++tally.m_RolledBack;
            ADD_FAILURE() << where << ": " << onDisk << " purchases on disk, " << purchases << " before this launch, which began " << started
                          << " and showed " << done << " as done";
        }
        if (state.m_Events.size() < events)
        {
            ++tally.m_RolledBack;
            ADD_FAILURE() << where << ": the file lost events";
        }
        purchases = std::max(purchases, onDisk);
        events = std::max(events, state.m_Events.size());
        CheckEvents(state, false, tally, where);
        int goldEquips = 0;
        for (const AnalyticsFile::Event& event : state.m_Events)
            goldEquips += event.m_Name == "EquipItem" && event.m_Properties.value("Key", "") == "ball_gold";
        EXPECT_LE(goldEquips, onDisk) << where << ": the gold ball reported equipped more often than bought";
    }
    const DiskState last = LaunchToTheEnd(m_Dir.Path(), [&] { RunShopChild(m_Dir.Path(), progress, 2); }, tally);
    ASSERT_TRUE(last.m_Loaded) << last.m_Error;
    // Two more, or one when the kill came between a purchase and its relock.
    EXPECT_GE((c_StartBalance - last.Int("currency")) / c_GoldPrice, purchases + 1);
    Print("shop", tally);
    std::printf("[ kills    ] shop: %d killed during a purchase, %d purchases and %zu events saved\n", killedMidPurchase,
                (c_StartBalance - last.Int("currency")) / c_GoldPrice, last.m_Events.size());
    ::munmap(shared, sizeof(ChildProgress));
}
} // namespace Sidestep::Testing
