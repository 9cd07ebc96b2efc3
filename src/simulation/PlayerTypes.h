#pragma once
// The vocabulary the player simulation shares. The numeric values are fixed: contact strength is the
// numeric order of MoveState, and saved or authored data stores these as 32-bit integers.

#include <cstdint>

namespace Sidestep
{
enum class Team : int32_t
{
    None = 0,
    A = 1, // the user's team, attacking towards +z
    B = 2,
};

enum class PlayerType : int32_t
{
    Human = 0,     // the user's runner
    IA = 1,        // driven by the AI
    FakeHuman = 2, // driven by the AI, but resolves contacts as a human would
};

enum class PlayerRole : int32_t
{
    Attacker = 0,
    Defender = 1,
};

// Ordered by contact strength: a greater value wins a frontal contact.
enum class MoveState : int32_t
{
    Unassigned = 0,
    Idle = 1,
    Ragdoll = 2,
    Bumped = 3,
    BallHolder = 4,
    Run = 5,
    Sprint = 6,
};

enum class TackleResult : int32_t
{
    SuccessInterception = 0, // declared and handled, but no contact reports it
    Success = 1,
    Draw = 2,
    Failure = 3,
};

static_assert(static_cast<int>(MoveState::Sprint) > static_cast<int>(MoveState::Run));
static_assert(static_cast<int>(MoveState::Run) > static_cast<int>(MoveState::BallHolder));
static_assert(static_cast<int>(MoveState::BallHolder) > static_cast<int>(MoveState::Idle));
static_assert(static_cast<int>(MoveState::Sprint) == 6 && static_cast<int>(MoveState::Unassigned) == 0);

// Human and FakeHuman share every contact rule; only IA differs.
constexpr bool IsHumanLike(PlayerType _Type) { return _Type != PlayerType::IA; }

const char* ToString(MoveState _State);
} // namespace Sidestep
