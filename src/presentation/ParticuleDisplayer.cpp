/*
 * Binds one particle effect to the movement flag of the PhysicBody found among its parents, from
 * Awake until OnDestroy; without a body the effect stays as it is.
 */
#include "presentation/ParticuleDisplayer.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "presentation/EffectTemplates.h"
#include "simulation/PhysicBody.h"

namespace Sidestep
{
void ParticuleDisplayer::Awake()
{
    if (!m_Particule)
        m_Particule = EffectTemplates::Stunned(GetGameObject());
    m_PhysicBody = GetGameObject().GetComponentInParent<PhysicBody>();
    if (PhysicBody* body = m_PhysicBody.Get())
    {
        m_Handle = body->OnMovementActiveChange.Add([this](bool _IsActive) { OnMovementActiveChange(_IsActive); });
        // The event reports changes, so the current state is applied once by hand.
        OnMovementActiveChange(body->MovementActive());
    }
}

void ParticuleDisplayer::OnDestroy()
{
    if (PhysicBody* body = m_PhysicBody.Get())
        body->OnMovementActiveChange.Remove(m_Handle);
}

void ParticuleDisplayer::OnMovementActiveChange(bool _IsActive)
{
    ParticleSystem* effect = m_Particule.Get();
    if (!effect)
        return;
    GameObject& object = effect->GetGameObject();
    object.SetActive(!_IsActive);
    // Centres the effect on its parent sideways and keeps the height it was placed at.
    object.GetTransform().SetLocalPosition(glm::vec3(0.0f, object.GetTransform().LocalPosition().y, 0.0f));
    if (_IsActive)
        effect->Pause();
    else
        effect->Play();
}
} // namespace Sidestep
