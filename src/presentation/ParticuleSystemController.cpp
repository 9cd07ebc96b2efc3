/*
 * Gathers the particle systems under its object once, at Awake, so ones added later are not
 * played; Play skips references that have become null.
 */
#include "presentation/ParticuleSystemController.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
void ParticuleSystemController::Awake()
{
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
        m_Particules.emplace_back(system);
}

void ParticuleSystemController::Play()
{
    for (const Ref<ParticleSystem>& system : m_Particules)
        if (ParticleSystem* effect = system.Get())
        {
            // Clearing first makes a repeated Play start from nothing.
            effect->StopAndClear();
            effect->Play();
        }
}
} // namespace Sidestep
