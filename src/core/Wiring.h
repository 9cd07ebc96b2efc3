#pragma once
// Faults of the scene's wiring: a part the game cannot do without is missing, or a connection the scene
// builder must make was never made. Both are loud (one error line naming what is missing, then a
// MissingPart exception that stops the game, or fails the test that hit it), never a silent skip.

#include "platform/log/Log.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Sidestep
{
class MissingPart : public std::runtime_error
{
public:
    explicit MissingPart(const std::string& _What) : std::runtime_error(_What) {}
};

// Logs the one line and throws. _What names the part or the connection.
[[noreturn]] inline void ReportMissingPart(std::string_view _What)
{
    const std::string line = "Missing part: " + std::string(_What);
    Log::Error(line);
    throw MissingPart(line);
}

// One connection from a part to something above it, made by the scene builder through an interface
// the part's own module owns. Get() on an unconnected connection is a wiring fault naming the owner and slot.
template <typename Interface>
class Connection
{
public:
    void Connect(Interface& _Target) { m_Target = &_Target; }
    bool IsConnected() const { return m_Target != nullptr; }
    Interface& Get(std::string_view _Owner, std::string_view _Name) const
    {
        if (!m_Target)
            ReportMissingPart(std::string(_Owner) + "." + std::string(_Name) + " (not connected by the scene builder)");
        return *m_Target;
    }

private:
    Interface* m_Target = nullptr;
};
} // namespace Sidestep
