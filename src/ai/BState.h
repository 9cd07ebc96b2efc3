#pragma once
// The behaviours an AI player can be in. The values are what authored behaviour data stores.

#include "platform/resources/FieldReader.h"

#include <cstdint>
#include <string_view>

namespace Sidestep
{
enum class BState : int32_t
{
    StandBy = 0,
    BumpNearestToBall = 1,
    PredictRushBallHolder = 2,
    DodgeNearestToSelf = 3,
    StraightToTouchdown = 4,
    StraightToBall = 5,
    DefendTouchDown = 6,
    DefendBallHolder = 7,
    OrbitingBallHolder = 8,
};

inline constexpr int c_BStateCount = 9;
static_assert(static_cast<int>(BState::OrbitingBallHolder) == c_BStateCount - 1);

// Reads a required BState field, by enumerator name (as data files spell it) or by value.
bool ReadBState(FieldReader& _Reader, std::string_view _Field, BState& _Value);

std::string_view ToString(BState _State);
} // namespace Sidestep
