// The engine generator's sequence is part of the game: a seed must give the same match on every build,
// compiler and platform. These numbers are pinned; if one changes, every seeded run changes with it.

#include "support/EngineFixture.h"

#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace Sidestep::Testing
{
namespace
{
TEST(Random, ASeedGivesItsPinnedSequence)
{
    struct Case
    {
        uint64_t m_Seed;
        std::array<uint32_t, 4> m_First;
    };
    const Case cases[] = {
        {1, {0x650941BAu, 0x54D30301u, 0x25D2F321u, 0x3FABDCA9u}},
        {20261224, {0xDA4CDFAFu, 0x5DDE460Au, 0x07C24A30u, 0x3F958F97u}},
    };
    for (const Case& testCase : cases)
    {
        Random::InitState(testCase.m_Seed);
        for (size_t i = 0; i < testCase.m_First.size(); ++i)
            EXPECT_EQ(Random::NextUInt(), testCase.m_First[i]) << "seed " << testCase.m_Seed << ", number " << i;
    }
}

TEST(Random, RangesMapTheBitsTheSameWayEverywhere)
{
    const int ints[] = {4, 3, 6, 8, 4, 2};
    Random::InitState(7);
    for (int expected : ints)
        EXPECT_EQ(Random::Range(0, 10), expected);

    const float values[] = {0.419350535f, 0.361894697f, 0.696815789f, 0.835624695f};
    Random::InitState(7);
    for (float expected : values)
        EXPECT_FLOAT_EQ(Random::Value(), expected);

    const float ranged[] = {0.0967526436f, -0.190526485f, 1.48407888f, 2.17812347f};
    Random::InitState(7);
    for (float expected : ranged)
        EXPECT_FLOAT_EQ(Random::Range(-2.0f, 3.0f), expected);

    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its minimum";
    EXPECT_EQ(Random::Range(5, 2), 5);
}

class RandomEngineTest : public EngineFixture
{
};

TEST_F(RandomEngineTest, TheEngineSeedsTheGenerator)
{
    // The fixture's engine is made with seed 1: game code starts from that seed's first number.
    EXPECT_EQ(Random::NextUInt(), 0x650941BAu);
}
} // namespace
} // namespace Sidestep::Testing
