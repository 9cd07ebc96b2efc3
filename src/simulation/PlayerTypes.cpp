/*
 * Turns a move state into a readable name, returned as a string literal that nobody has to free.
 */
#include "simulation/PlayerTypes.h"

namespace Sidestep
{
const char* ToString(MoveState _State)
{
    switch (_State)
    {
    case MoveState::Unassigned: return "Unassigned";
    case MoveState::Idle: return "Idle";
    case MoveState::Ragdoll: return "Ragdoll";
    case MoveState::Bumped: return "Bumped";
    case MoveState::BallHolder: return "BallHolder";
    case MoveState::Run: return "Run";
    case MoveState::Sprint: return "Sprint";
    }
    // Reached by a number outside the enumerators, for example 9 cast to MoveState.
    return "Unassigned";
}
} // namespace Sidestep
