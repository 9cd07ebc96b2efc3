// Plays a whole series through the real screens, the user's input generated from the bytes: the
// first picks the style (held drag, cuts, taps, keys, a mix), the next two the game's seed, the rest
// every choice of when, where and how long (read again from the start once used up). Nothing may
// crash, be refused by the engine (a refusal asserts) or fail to save. A series takes four to five
// thousand frames; the run stops after four series' worth, since a series of streaks, or one lost
// and extended again and again, may legitimately go on much longer.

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
constexpr long long c_MaxFrames = 20000;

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
    return 0;
}
