/*
 * A behaviour without state of its own: it answers every call with a zero direction.
 */
#pragma once
// Stands still.

#include "ai/BehaviourState.h"

namespace Sidestep
{
class StandBy final : public BehaviourState
{
public:
    glm::vec2 DefineDirection() override { return glm::vec2(0.0f); }
    std::string_view Name() const override { return "StandBy"; }
};
} // namespace Sidestep
