/*
 * Keeps players' sphere colliders in step with their bodies through one static pass over the
 * current scene, run at start and again from a phase listener held between Awake and OnDestroy.
 */
#include "simulation/PlayerSpheres.h"

#include "core/FSMManager.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"

namespace Sidestep
{
void PlayerSpheres::Refresh()
{
    for (Player* player : Scene::Current().FindObjectsOfType<Player>())
    {
        const PhysicBody* body = player->GetPhysicBody();
        const float radius = body ? body->ColliderRadius() : PhysicBody::c_DefaultColliderRadius;
        // Looking first keeps repeated passes from stacking a second sphere on the same player.
        SphereCollider* sphere = player->GetComponent<SphereCollider>();
        if (!sphere)
            sphere = player->GetGameObject().AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
    }
}

void PlayerSpheres::Awake()
{
    m_FsmManager = FSMManager::Optional();
    if (FSMManager* fsm = m_FsmManager.Get())
        m_PhaseHandle = fsm->onGamePhaseChanged.Add([](GamePhase _Phase) {
            if (_Phase == GamePhase::KICKOFF)
                Refresh();
        });
}

void PlayerSpheres::Start() { Refresh(); }

void PlayerSpheres::OnDestroy()
{
    // With no manager found in Awake, nothing was subscribed and the handle is still 0.
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
}
} // namespace Sidestep
