/*
 * Throws a newly spawned ragdoll and takes it off the pitch again. Awake counts the object and
 * subscribes to the phase changes, Initialize picks the body to push and schedules the hide, and
 * the phase handler hides or destroys the whole object. OnDestroy undoes both steps of Awake.
 */
#include "simulation/RagDoll.h"

#include "core/FSMManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "simulation/SkinController.h"

#include <glm/geometric.hpp>

namespace Sidestep
{
void RagDoll::Awake()
{
    ++s_Count;
    // Without a phase manager the ragdoll still flies and hides by its timer; only the
    // phase-driven hide and destroy are lost.
    m_FsmManager = FSMManager::Optional();
    if (FSMManager* fsm = m_FsmManager.Get())
        m_PhaseHandle = fsm->onGamePhaseChanged.Add([this](GamePhase _Phase) { GamePhaseChanged(_Phase); });
}

void RagDoll::OnDestroy()
{
    --s_Count;
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->onGamePhaseChanged.Remove(m_PhaseHandle);
}

int RagDoll::Count() { return s_Count; }

void RagDoll::Initialize(const glm::vec3& _Direction)
{
    // The root carries no body: the first one below it is the pelvis, which drags the rest along.
    m_Rigidbody = nullptr;
    for (Transform* child : GetTransform().Children())
        if (Rigidbody* body = child->GetGameObject().GetComponentInChildren<Rigidbody>(true))
        {
            m_Rigidbody = body;
            break;
        }
    const float length = glm::length(_Direction);
    // A direction too short to normalise becomes zero, so the throw goes straight up instead of
    // dividing by zero. For (3, 0, 4) the length is 5 and the unit direction (0.6, 0, 0.8), which
    // makes the impulse (1200, 2000, 1600).
    const glm::vec3 direction = length > 0.00001f ? _Direction / length : glm::vec3(0.0f);
    if (Rigidbody* body = m_Rigidbody.Get())
        body->AddForce((glm::vec3(0.0f, 1.0f, 0.0f) + direction) * c_ThrowImpulse, ForceMode::Impulse);
    Invoke("SelfDestroy", c_HideDelay, [this] { SelfDestroy(); });
}

void RagDoll::SelfDestroy() { GetGameObject().SetActive(false); }

SkinController* RagDoll::GetSkinController() const { return GetComponent<SkinController>(); }

void RagDoll::SetMaterial(std::shared_ptr<Material> _Material)
{
    if (SkinController* skin = GetSkinController())
        skin->SetMaterial(std::move(_Material));
}

void RagDoll::GamePhaseChanged(GamePhase _Gamephase)
{
    switch (_Gamephase)
    {
    case GamePhase::KICKOFF:
        GameObject::Destroy(&GetGameObject());
        break;
    case GamePhase::SUCCESS:
    case GamePhase::FAILURE:
        GetGameObject().SetActive(false);
        break;
    default:
        break;
    }
}
} // namespace Sidestep
