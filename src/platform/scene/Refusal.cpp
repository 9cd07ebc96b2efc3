#include "platform/scene/Refusal.h"

#include "platform/log/Log.h"

#include <cassert>
#include <cstdio>
#include <string>
#include <utility>

namespace Sidestep
{
namespace
{
Refusal::Handler& CurrentHandler()
{
    static Refusal::Handler s_Handler;
    return s_Handler;
}
} // namespace

void Refusal::Report(std::string_view _What)
{
    const std::string message = "Refused: " + std::string(_What);
    Log::Error(message);
    if (const Handler& handler = CurrentHandler())
    {
        handler(message);
        return;
    }
#ifndef NDEBUG
    // The log may be off (a phone build switches it off) or in a file: the reason goes beside the assertion.
    std::fprintf(stderr, "%s\n", message.c_str());
    assert(!"the engine refused a request (see the line above)");
#endif
}

Refusal::Handler Refusal::SetHandler(Handler _Handler) { return std::exchange(CurrentHandler(), std::move(_Handler)); }
} // namespace Sidestep
