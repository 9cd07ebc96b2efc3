/*
 * Gives each test a fresh engine on a clock that steps a sixtieth of a second, and keeps log
 * messages for counting. SetUp installs the sink before the engine exists, so start-up messages
 * are captured too. The engine owns the clock; m_ManualClock merely points into it.
 */
#include "support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

namespace Sidestep::Testing
{
void EngineFixture::SetUp()
{
    m_Logs.clear();
    Log::SetEnabled(true);
    Log::SetSink([this](LogLevel _Level, std::string_view _Message) { m_Logs.push_back({_Level, std::string(_Message)}); });
    NewEngine();
}

void EngineFixture::NewEngine()
{
    m_Engine.reset();
    auto clock = std::make_unique<ManualClock>(1.0 / 60.0);
    m_ManualClock = clock.get();
    EngineOptions options;
    options.m_Clock = std::move(clock);
    options.m_Seed = 1;
    m_Engine = std::make_unique<Engine>(std::move(options));
}

void EngineFixture::TearDown()
{
    // The sink captures this fixture, so it is cleared here, after the engine's last messages and
    // before m_Logs is destroyed.
    m_Engine.reset();
    Log::SetSink({});
}

int EngineFixture::CountLogs(const std::string& _Contains) const
{
    int count = 0;
    for (const CapturedLog& log : m_Logs)
        if (log.m_Message.find(_Contains) != std::string::npos)
            ++count;
    return count;
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "sidestep-test-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data()))
        m_Path = made;
}

TempDir::~TempDir()
{
    std::error_code error;
    if (!m_Path.empty())
        std::filesystem::remove_all(m_Path, error);
}
} // namespace Sidestep::Testing
