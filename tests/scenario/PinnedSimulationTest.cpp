// The same seed must play the same series on every build and in every later version, unless a change
// of behaviour is meant. A short seeded run's whole JSON output is pinned by its hash: any difference in
// a score, a tackle count, an opponent, the experience or the frames played changes it.

#include "app/SeriesSimulation.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

namespace Sidestep::Testing
{
namespace
{
// FNV-1a, 64 bits: written out here so the pin never depends on a standard library's hash.
uint64_t Fnv1a64(std::string_view _Text)
{
    uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : _Text)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

std::string Hex(uint64_t _Value)
{
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(_Value));
    return text;
}

// `sidestep sim --series 2 --seed 5 --json`: the default cohort, the video offer accepted.
constexpr int c_Series = 2;
constexpr uint64_t c_Seed = 5;
constexpr uint64_t c_PinnedHash = 0x8177E2FCBEC50875ull;

std::string Play(bool _SimulateShow, int _Series = c_Series, uint64_t _Seed = c_Seed)
{
    SimulationOptions options;
    options.m_Series = _Series;
    options.m_Seed = _Seed;
    options.m_Json = true;
    options.m_SimulateShow = _SimulateShow;
    Log::SetSink([](LogLevel, std::string_view) {});
    std::ostringstream out, err; // wall-clock figures go to err only, and are not hashed
    const int code = RunSimulation(options, out, err);
    Log::SetSink({});
    EXPECT_EQ(code, 0) << out.str();
    return out.str();
}

TEST(PinnedSimulation, ASeededRunPlaysThePinnedSeries)
{
    EXPECT_EQ(Fnv1a64(""), 0xCBF29CE484222325ull);
    EXPECT_EQ(Fnv1a64("a"), 0xAF63DC4C8601EC8Cull) << "the published FNV-1a 64 value";

    const std::string out = Play(false);
    const uint64_t hash = Fnv1a64(out);
    EXPECT_EQ(Hex(hash), Hex(c_PinnedHash))
        << "The seeded series played differently. If the game's behaviour changed on purpose, set c_PinnedHash in\n"
        << "tests/scenario/PinnedSimulationTest.cpp to " << Hex(hash) << " in the same commit, and say in its message\n"
        << "why the matches now play differently. If nothing was meant to change, this is a bug: compare the output\n"
        << "of `sidestep sim --series " << c_Series << " --seed " << c_Seed << " --json` before and after. It is now:\n"
        << out;
}

// The sim leaves the ragdolls' tumble unsolved and the ball's sign unplaced because play never feels
// them: keeping them up, as a window does, must print the very same series. (Seed 1's first series played differently when the tumbles
// shared Bullet's world with the ball.)
TEST(PinnedSimulation, RagdollsSolvedOrNotPlayTheSameSeries) { EXPECT_EQ(Play(true, 1, 1), Play(false, 1, 1)); }
} // namespace
} // namespace Sidestep::Testing
