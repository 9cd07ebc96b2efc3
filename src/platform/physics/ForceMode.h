#pragma once
// How Rigidbody::AddForce reads its vector.

#include <cstdint>

namespace Sidestep
{
enum class ForceMode : int32_t
{
    Force,          // mass × distance / s², spread over the next step
    Acceleration,   // distance / s², spread over the next step, whatever the mass
    Impulse,        // mass × distance / s, at once
    VelocityChange, // distance / s, at once, whatever the mass
};
} // namespace Sidestep
