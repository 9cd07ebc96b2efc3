// A child process rewrites the save record in a loop and is killed with SIGKILL at random moments.
// After every kill the store must load, and hold the record of the last completed write or of the
// one in flight, never a torn or older one. SIDESTEP_CRASH_KILLS sets the number of kills (default
// 300; raise it for a soak run).

#include "platform/log/Log.h"
#include "progression/SaveFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Sidestep::Testing
{
namespace
{
struct WriterProgress
{
    std::atomic<int> m_Started{0};   // the write of this state has begun
    std::atomic<int> m_Completed{0}; // the write of this state has returned
};

// Lengths vary so that a torn file could not pass for a whole one by accident.
std::string StateText(int _Counter) { return std::to_string(_Counter) + ":" + std::string(static_cast<size_t>(_Counter % 3000), 'x'); }

int CounterOf(const std::string& _State)
{
    size_t colon = _State.find(':');
    if (colon == std::string::npos)
        return -1;
    int counter = std::atoi(_State.substr(0, colon).c_str());
    return StateText(counter) == _State ? counter : -1;
}

[[noreturn]] void RunWriter(const std::string& _Directory, WriterProgress* _Progress)
{
    Log::SetSink([](LogLevel, std::string_view) {});
    std::string error;
    if (!PreferenceStore::Open(_Directory, error))
        ::_exit(2);
    SaveManager::ResetInstance();
    SaveManager& save = SaveManager::Instance();
    int counter = CounterOf(save.Get<std::string>("state", "0:"));
    if (counter < 0)
        ::_exit(3);
    for (;;)
    {
        ++counter;
        _Progress->m_Started.store(counter);
        save.Set("state", StateText(counter));
        _Progress->m_Completed.store(counter);
    }
}

int KillCount()
{
    const char* text = std::getenv("SIDESTEP_CRASH_KILLS");
    int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 300;
}

class SaveCrashTest : public SaveFixture
{
};
} // namespace

TEST_F(SaveCrashTest, KilledWriterLeavesTheLastOrTheInFlightRecord)
{
    // Keys written once, before any writer runs: every record must still hold them all.
    for (int i = 0; i < 40; ++i)
        SaveManager::Instance().Set("filler" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));

    void* shared = ::mmap(nullptr, sizeof(WriterProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* progress = new (shared) WriterProgress();

    std::mt19937 timing(20261223);
    std::uniform_int_distribution<int> delayMicros(0, 8000);
    const int kills = KillCount();
    int killedMidWrite = 0;
    int previous = 0;
    for (int round = 0; round < kills; ++round)
    {
        progress->m_Started.store(previous);
        progress->m_Completed.store(previous);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            RunWriter(m_Dir.Path(), progress);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(timing)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status << ", round " << round;

        int started = progress->m_Started.load();
        int completed = progress->m_Completed.load();
        if (started != completed)
            ++killedMidWrite;

        m_Logs.clear();
        Restart();
        SaveManager& save = SaveManager::Instance();
        ASSERT_TRUE(m_Logs.empty()) << m_Logs.front().m_Message << ", round " << round;
        int found = CounterOf(save.Get<std::string>("state", "0:"));
        ASSERT_TRUE(found == completed || found == started)
            << "round " << round << ": the store holds state " << found << ", the writer had completed " << completed
            << " and started " << started;
        ASSERT_EQ(save.Data().Count(), found == 0 ? 40u : 41u) << "round " << round;
        previous = found;
    }
    for (const auto& entry : std::filesystem::directory_iterator(m_Dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
    EXPECT_GT(previous, 0);
    std::printf("[ crash    ] %d kills, %d during a write, %d records written\n", kills, killedMidWrite, previous);
    ::munmap(shared, sizeof(WriterProgress));
}
} // namespace Sidestep::Testing
