/*
 * Sends each message to one place: the sink if one is set, otherwise an spdlog logger. Info,
 * Warning and Error all pass through Write, which applies the enabled flag, the sink and the level
 * threshold in that order. The settings live in one shared LogState, and the logger is made on the
 * first message that needs it unless SetFile has already put one there.
 */
#include "platform/log/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#if defined(__ANDROID__)
#include <spdlog/sinks/android_sink.h>
#endif

#include <memory>

namespace Sidestep
{
namespace
{
struct LogState
{
    bool m_Enabled = true;
    Log::Sink m_Sink;
    std::shared_ptr<spdlog::logger> m_Logger;
    LogLevel m_ConsoleLevel = LogLevel::Info;
};

LogState& State()
{
    // Built on first use, so a message logged while other statics are still being initialised
    // finds a ready state.
    static LogState s_State;
    return s_State;
}

spdlog::logger& Logger()
{
    LogState& state = State();
    if (!state.m_Logger)
    {
#if defined(__ANDROID__)
        // A phone's stderr goes nowhere; logcat shows the log under the tag "Sidestep".
        state.m_Logger = std::make_shared<spdlog::logger>("sidestep", std::make_shared<spdlog::sinks::android_sink_mt>("Sidestep"));
#else
        state.m_Logger = std::make_shared<spdlog::logger>("sidestep", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
#endif
        state.m_Logger->set_pattern("[%l] %v");
        state.m_Logger->set_level(spdlog::level::info);
    }
    return *state.m_Logger;
}
} // namespace

void Log::Info(std::string_view _Message) { Write(LogLevel::Info, _Message); }
void Log::Warning(std::string_view _Message) { Write(LogLevel::Warning, _Message); }
void Log::Error(std::string_view _Message) { Write(LogLevel::Error, _Message); }

void Log::Write(LogLevel _Level, std::string_view _Message)
{
    LogState& state = State();
    if (!state.m_Enabled)
        return;
    if (state.m_Sink)
    {
        state.m_Sink(_Level, _Message);
        return;
    }
    // The sink has returned before this, so the threshold holds back only the logger's output, a
    // file's included.
    if (_Level < state.m_ConsoleLevel)
        return;
    switch (_Level)
    {
    // The message goes in as an argument, not as the format string, so braces in it are printed as
    // they are.
    case LogLevel::Info: Logger().info("{}", _Message); break;
    case LogLevel::Warning: Logger().warn("{}", _Message); break;
    case LogLevel::Error: Logger().error("{}", _Message); break;
    }
}

void Log::SetEnabled(bool _Enabled) { State().m_Enabled = _Enabled; }
bool Log::IsEnabled() { return State().m_Enabled; }

bool Log::SetFile(const std::string& _Path)
{
    try
    {
        // Opening the file can throw; the shared logger is replaced only afterwards, so a failure
        // keeps the earlier output.
        auto logger = std::make_shared<spdlog::logger>("sidestep", std::make_shared<spdlog::sinks::basic_file_sink_mt>(_Path));
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        // Info is the lowest level Write uses, so every message reaches the file at once instead
        // of waiting in a buffer.
        logger->flush_on(spdlog::level::info);
        State().m_Logger = logger;
        return true;
    }
    catch (const spdlog::spdlog_ex&)
    {
        return false;
    }
}

void Log::SetSink(Sink _Sink) { State().m_Sink = std::move(_Sink); }
void Log::SetConsoleLevel(LogLevel _Level) { State().m_ConsoleLevel = _Level; }
} // namespace Sidestep
