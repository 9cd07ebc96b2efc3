#pragma once
// Makes sure every player carries the sphere collider that the ball and the pitch walls touch, sized
// like its body's contact radius. A player template that brings its own sphere is left alone; this
// covers players built without one, so the ball can always be picked up. Runs when play starts and at
// every kick-off, when every player of the match exists.

#include "core/GamePhase.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace Sidestep
{
class FSMManager;

class PlayerSpheres : public Component
{
public:
    // Adds the missing spheres and resizes the ones that differ from their body's radius.
    static void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Ref<FSMManager> m_FsmManager;
    EventHandle m_PhaseHandle = 0;
};
} // namespace Sidestep
