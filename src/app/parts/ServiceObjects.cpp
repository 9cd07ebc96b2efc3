#include "app/parts/SceneParts.h"

#include "analytics/GATracker.h"
#include "analytics/TrackingManager.h"
#include "app/parts/DebugOptionSlots.h"
#include "core/Wiring.h"
#include "platform/scene/GameObject.h"
#include "presentation/Player_ScreenShaker.h"
#include "presentation/ScreenShaker.h"
#include "ui/ProgressionView.h"

namespace Sidestep::SceneParts
{
void AddServiceObjects(bool _DebugRun)
{
    // The analytics watch the phase machine, the ball, the match and the teams: created after them.
    GameObject* analytics = GameObject::Create("Analytics");
    analytics->AddComponent<TrackingManager>();
    analytics->AddComponent<GATracker>();

    GameObject::Create("DebugOptions")->AddComponent<DebugOptionSlots>();
    // A debug run shows the opponent's name on the HUD and lets the S and W keys shake the camera.
    ProgressionView::Required().m_IsDebugInfoDisplayed = _DebugRun;
    if (_DebugRun)
        ScreenShaker::Required().GetGameObject().AddComponent<Player_ScreenShaker>();
}
} // namespace Sidestep::SceneParts
