#include "simulation/Player.h"

#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/SkinController.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
void Player::Awake()
{
    MappedObject::Awake();
}

MoveSystem* Player::GetMoveSystem() const
{
    // A failed lookup leaves the reference empty, so the next call searches again.
    if (!m_MoveSystem)
        m_MoveSystem = GetComponent<MoveSystem>();
    return m_MoveSystem.Get();
}

SkinController* Player::GetSkinController() const
{
    if (!m_SkinController)
        m_SkinController = GetComponentInChildren<SkinController>(true);
    return m_SkinController.Get();
}

void Player::Start()
{
    // Team A follows the user's skin and colour as they change (also while the shop previews them);
    // team B keeps what the player manager gives it.
    if (SkinController* looks = GetSkinController())
        looks->RefreshSkins(m_Team == Sidestep::Team::A);
    RegisterMap();
    UpdateMap();
    m_LastPosition = m_Transform->Position();
}

void Player::Update() { RefreshMapIfMoved(); }

void Player::OnDestroy() { UnregisterMap(); }

void Player::RefreshMapIfMoved()
{
    const glm::vec3 position = m_Transform->Position();
    const glm::vec3 moved = position - m_LastPosition;
    // Measured from the last refresh, so slow steps add up. Moving 0.8 in x and 0.7 in z gives
    // 1.13 and refreshes; 0.5 and 0.5 gives 0.5 and does not.
    if (moved.x * moved.x + moved.y * moved.y + moved.z * moved.z > c_SqrMapOffset)
    {
        UpdateMap();
        m_LastPosition = position;
    }
}

void Player::SetState(MoveState _State)
{
    if (m_State == MoveState::BallHolder && (_State == MoveState::Run || _State == MoveState::Sprint))
        return;
    // Listeners run while m_State still holds the previous state: they compare to ignore repeats.
    OnStateChange.Invoke(_State);
    // Stored after the listeners return, so if one of them calls SetState itself, this outer
    // request still has the last word.
    if (m_State != _State)
        m_State = _State;
}

PhysicBody* Player::GetPhysicBody() const
{
    // Reads the cached reference without resolving it; until GetMoveSystem has filled it, the body
    // comes from the component lookup below.
    if (MoveSystem* moveSystem = m_MoveSystem.Get())
        if (PhysicBody* body = moveSystem->GetPhysicBody())
            return body;
    return GetComponent<PhysicBody>();
}

void Player::Respawn()
{
    if (PhysicBody* body = GetPhysicBody())
        body->SetSpeed(0.0f);
    // Without a spawn object the player stops where he stands.
    if (GameObject* spawn = m_SpawnPosition.Get())
        GetTransform().SetPosition(spawn->GetTransform().Position());
}

float Player::SqrtDistanceFrom(const GameObject& _Target) const { return SqrtDistanceFrom(_Target.GetTransform().Position()); }
} // namespace Sidestep
