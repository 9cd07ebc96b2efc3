#pragma once
// Faults of the scene's wiring: a part the game cannot do without is missing, or a connection the scene
// builder must make was never made. Both are loud: a MissingPart exception naming what is missing, which
// stops the game with that one line (or fails the test that hit it); never a silent skip.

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

// Throws; whoever stops the game prints the one line (main does). _What names the part or connection.
[[noreturn]] inline void ReportMissingPart(std::string_view _What) { throw MissingPart("Missing part: " + std::string(_What)); }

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
