#pragma once
// What the engine does when a caller asks for something it must refuse: a component added to an
// object whose destruction is under way, an object parented under one. The request is not carried
// out, the log says what was refused, and then (unless NDEBUG) an assertion stops the program, since
// the caller has a fault to mend: in this project's builds, tests included, a refusal is loud.
// A build with NDEBUG keeps only the logged refusal and goes on.
//
// Tests that check the refusal itself install a handler, which then replaces the assertion.

#include <functional>
#include <string_view>

namespace Sidestep
{
class Refusal
{
public:
    using Handler = std::function<void(std::string_view)>;

    static void Report(std::string_view _What);
    // Returns the handler it replaces; an empty one restores the assertion.
    static Handler SetHandler(Handler _Handler);
};
} // namespace Sidestep
