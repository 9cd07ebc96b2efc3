#pragma once
// Named placeholders for parts the game has slots for but does not have yet. Each does nothing, on
// purpose and visibly: the scene builder connects them where the real part will plug in, so a missing
// part is a line in the builder, never an unconnected slot skipped in silence. Replace one by connecting
// the real part in Connections.cpp and delete it here.

#include "platform/scene/Component.h"
#include "progression/IEquipAnalytics.h"
#include "services/PublisherPhaseEffects.h"
#include "simulation/MoveSlots.h"
#include "teams/TeamSlots.h"

namespace Sidestep::SceneParts
{
// The debug panel's options: not built yet; a shipped game shows the names and has no auto-run.
class DebugPanelNotBuiltYet : public Component, public INameDisplay, public IAutoRun
{
public:
    bool ShowNames() const override { return true; }
    bool IsAutoRun() const override { return false; }
};

// Match and item analytics: not built yet, nothing is tracked.
class AnalyticsNotBuiltYet : public Component, public IMatchAnalytics, public IEquipAnalytics
{
public:
    void TrackMatchResult(const char*) override {}
    void TrackEquipItem(const UnlockableData&) override {}
};
} // namespace Sidestep::SceneParts
