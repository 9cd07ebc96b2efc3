#pragma once
// A kick-off spot: an empty marker whose only role is its position. A team's player i stands on its
// spawn point i.

#include "platform/scene/Component.h"

namespace Sidestep
{
class Spawner final : public Component
{
};
} // namespace Sidestep
