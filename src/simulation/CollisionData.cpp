/*
 * Scales per-second motion by the frame time to give a displacement.
 */
#include "simulation/CollisionData.h"

#include "platform/time/Time.h"

namespace Sidestep
{
glm::vec3 Velocity::Value() const { return PerSecond() * Time::DeltaTime(); }
} // namespace Sidestep
