#pragma once
// The debug options where the teams and the move systems read them: whether the players' names show
// and whether lifting the finger keeps the user's runner going. Both are off at start.

#include "platform/scene/Component.h"
#include "services/DebugOptions.h"
#include "simulation/MoveSlots.h"
#include "teams/TeamSlots.h"

namespace Sidestep::SceneParts
{
class DebugOptionSlots : public Component, public INameDisplay, public IAutoRun
{
public:
    bool ShowNames() const override { return DebugOptions::Current().DisplayNames(); }
    bool IsAutoRun() const override { return DebugOptions::Current().AutoRun(); }
};
} // namespace Sidestep::SceneParts
