#pragma once
// The engine log: information, warning and error levels. It can be switched off as a whole (the host
// bridge does so when it is created) and can be redirected to a file. Tests capture it through a sink.

#include <functional>
#include <string>
#include <string_view>

namespace Sidestep
{
enum class LogLevel
{
    Info,
    Warning,
    Error,
};

class Log
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view _Message);
    static void Warning(std::string_view _Message);
    static void Error(std::string_view _Message);
    static void Write(LogLevel _Level, std::string_view _Message);

    // A disabled log drops every message, sinks included.
    static void SetEnabled(bool _Enabled);
    static bool IsEnabled();

    // Sends the log to a file instead of the terminal. Returns false (and keeps the terminal) when the
    // file cannot be opened.
    static bool SetFile(const std::string& _Path);

    // Replaces the output with a sink (tests). An empty sink restores the normal output.
    static void SetSink(Sink _Sink);

    // Lowest level written to the terminal; messages below it are still given to a sink.
    static void SetConsoleLevel(LogLevel _Level);
};
} // namespace Sidestep
