/*
 * Turns its object into a trigger box on the pitch layer and logs the outcome when an object with
 * a Ball enters.
 */
#include "simulation/TouchDownArea.h"

#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "simulation/Ball.h"
#include "simulation/PitchLayers.h"

namespace Sidestep
{
void TouchDownArea::Awake()
{
    PitchLayers::Apply();
    GetGameObject().SetLayer(PitchLayers::c_Pitch);
    BoxCollider* volume = GetComponent<BoxCollider>();
    if (!volume)
        volume = GetGameObject().AddComponent<BoxCollider>();
    volume->SetIsTrigger(true);
}

void TouchDownArea::OnTriggerEnter(Collider& _Other)
{
    if (!_Other.GetGameObject().GetComponent<Ball>())
        return;
    // The team is the defending one, so the ball in A's zone is a defeat.
    Log::Info(m_Team == Team::A ? "Defeat !" : "Victory !");
    Log::Info("TOUCHDOWN !");
}
} // namespace Sidestep
