/*
 * Forwards each question to Ball or its transform and keeps no copy, so every answer is the ball's
 * state at the moment of the call and two calls may differ if the ball changes between them.
 */
#pragma once
// What the AI reads of the ball, in one place.

#include "platform/scene/Transform.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"

#include <glm/vec3.hpp>

namespace Sidestep::BallQueries
{
inline Team HolderTeam(const Ball& _Ball) { return _Ball.GetTeam(); }
inline Player* Holder(const Ball& _Ball) { return _Ball.Holder(); }
inline bool IsBallHolder(const Ball& _Ball, const Player& _Player) { return _Ball.IsBallHolder(&_Player); }
inline glm::vec3 Position(const Ball& _Ball) { return _Ball.GetTransform().Position(); }
inline float PitchSizeX(const Ball& _Ball) { return _Ball.PitchSizeX(); }
inline float PitchSizeZ(const Ball& _Ball) { return _Ball.PitchSizeZ(); }
} // namespace Sidestep::BallQueries
