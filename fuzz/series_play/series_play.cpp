// Plays a whole series through the real screens, the user's input generated from the bytes: the
// first picks the style (held drag, cuts, taps, keys, a mix), the next two the game's seed, the rest
// every choice of when, where and how long (read again from the start once used up). Nothing may
// crash or be refused by the engine (a refusal asserts), and the series must end: the screens
// always lead on to the next one.

#include "app/GeneratedPlay.h"
#include "platform/log/Log.h"
#include "services/ADManager.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr int c_Styles = 5;
// A series takes five to ten thousand frames; one that goes on three times as long is stuck.
constexpr long long c_MaxFrames = 30000;

void Require(bool _Condition, const std::string& _What)
{
    if (!_Condition)
    {
        std::fprintf(stderr, "series_play: %s\n", _What.c_str());
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _Data, size_t _Size)
{
    static const bool s_Quiet = (Sidestep::Log::SetEnabled(false), Sidestep::ADManager::KeepLog(false), true);
    (void)s_Quiet;
    Sidestep::GeneratedPlayOptions options;
    options.m_Style = static_cast<Sidestep::InputStyle>(_Size > 0 ? _Data[0] % c_Styles : 0);
    options.m_Seed = _Size > 2 ? (uint64_t(_Data[1]) << 8 | _Data[2]) : 1;
    options.m_Series = 1;
    options.m_MaxFrames = c_MaxFrames;
    std::vector<uint8_t> choices(_Data + (_Size > 3 ? 3 : _Size), _Data + _Size);
    const Sidestep::GeneratedPlayResult result = Sidestep::PlayGenerated(options, Sidestep::InputChoices(std::move(choices)));
    Require(result.m_Error.empty(), "the run failed: " + result.m_Error);
    Require(result.m_Series == 1, "no whole series in " + std::to_string(result.m_Frames) + " frames");
    return 0;
}
