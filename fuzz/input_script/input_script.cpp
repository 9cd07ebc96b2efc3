// Parses arbitrary bytes as a --script file. Nothing may crash; a script either parses whole, with its
// steps in frame order, or is refused with "NAME:LINE: reason".

#include "platform/input/InputScript.h"
#include "platform/log/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
void Require(bool _Condition, const char* _What)
{
    if (!_Condition)
    {
        std::fprintf(stderr, "input_script: %s\n", _What);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _Data, size_t _Size)
{
    static const bool s_Quiet = (Sidestep::Log::SetEnabled(false), true);
    (void)s_Quiet;
    const std::string text(reinterpret_cast<const char*>(_Data), _Size);
    Sidestep::InputScript script;
    std::string error;
    if (!script.Parse(text, "fuzz.txt", error))
    {
        Require(error.rfind("fuzz.txt:", 0) == 0, "an error that does not name the script");
        Require(script.Steps().empty(), "a refused script kept steps");
        return 0;
    }
    const auto& steps = script.Steps();
    for (size_t i = 1; i < steps.size(); ++i)
        Require(steps[i - 1].m_Frame <= steps[i].m_Frame, "steps out of frame order");
    return 0;
}
