/*
 * Builds the trigger volumes around the pitch and bumps back players who enter them. Awake gathers
 * or adds the colliders, then Initialize sizes and places them from the pitch constants. From then
 * on OnTriggerEnter shifts the player, loads the knock-back into the body and changes the state.
 */
#include "simulation/PitchLimit.h"

#include "platform/physics/BoxCollider.h"
#include "simulation/PhysicBody.h"
#include "simulation/PitchConstants.h"
#include "simulation/PitchLayers.h"
#include "simulation/Player.h"

namespace Sidestep
{
void PitchLimit::Awake()
{
    PitchLayers::Apply();
    GetGameObject().SetLayer(PitchLayers::c_Pitch);
    for (BoxCollider* collider : GetGameObject().GetComponentsInChildren<BoxCollider>(true))
        m_Colliders.emplace_back(collider);
    // Tops the list up to five: three colliders found means two more added on this object. Any
    // beyond five stay in the list as triggers, but Initialize does not place them.
    while (m_Colliders.size() < static_cast<size_t>(c_VolumeCount))
        m_Colliders.emplace_back(GetGameObject().AddComponent<BoxCollider>());
    for (const Ref<BoxCollider>& collider : m_Colliders)
    {
        collider->SetIsTrigger(true);
        collider->SetIsStatic(true);
        collider->GetGameObject().SetLayer(PitchLayers::c_Pitch);
    }
    using namespace Constants::Pitch;
    m_PitchLimits = glm::vec3(c_Width, c_Height, c_Lenght);
    // Comes last because Initialize only places colliders already in m_Colliders.
    Initialize(c_Width, c_Height, c_Lenght);
}

void PitchLimit::Initialize(float _X, float _Y, float _Z)
{
    struct Placement
    {
        glm::vec3 m_Centre;
        glm::vec3 m_Size;
    };
    // For 622 x 100 x 1300 the side walls are centred at x = ±311, the end walls at z = ±650 and
    // the ceiling at y = 50. The order here is the order of Volume's indices.
    const Placement placements[c_VolumeCount] = {
        {{_X / 2.0f, 0.0f, 0.0f}, {1.0f, _Y, _Z}},  // right wall
        {{-_X / 2.0f, 0.0f, 0.0f}, {1.0f, _Y, _Z}}, // left wall
        {{0.0f, 0.0f, _Z / 2.0f}, {_X, _Y, 1.0f}},  // far end wall
        {{0.0f, 0.0f, -_Z / 2.0f}, {_X, _Y, 1.0f}}, // near end wall
        {{0.0f, _Y / 2.0f, 0.0f}, {_X, 1.0f, _Z}},  // ceiling
    };
    for (int i = 0; i < c_VolumeCount && i < static_cast<int>(m_Colliders.size()); ++i)
    {
        BoxCollider* collider = m_Colliders[i].Get();
        if (!collider)
            continue;
        collider->SetSize(placements[i].m_Size);
        // Colliders on this object share one transform, so each is offset through its own centre
        // instead.
        if (&collider->GetGameObject() == &GetGameObject())
        {
            collider->SetCenter(placements[i].m_Centre);
            continue;
        }
        // A volume on a child object: the child stands at the centre, unturned, in this object's space.
        Transform& child = collider->GetTransform();
        child.SetPosition(GetTransform().TransformPoint(placements[i].m_Centre));
        child.SetRotation(GetTransform().Rotation());
        // The child already stands at the placement; a leftover centre would shift the volume a
        // second time.
        collider->SetCenter(glm::vec3(0.0f));
    }
}

BoxCollider* PitchLimit::Volume(int _Index) const
{
    return _Index >= 0 && _Index < static_cast<int>(m_Colliders.size()) ? m_Colliders[_Index].Get() : nullptr;
}

void PitchLimit::OnTriggerEnter(Collider& _Other)
{
    Player* player = _Other.GetGameObject().GetComponent<Player>();
    if (!player)
        return;
    Transform& transform = player->GetTransform();
    glm::vec3 position = transform.Position();
    // Only x moves, even at the end walls: the knock-back below is what turns the player round there.
    position.x += position.x > 0.0f ? -c_PushInDistance : c_PushInDistance;
    transform.SetPosition(position);
    // Set before the state change, whose listeners run inside SetState and so find the new speed
    // and bump. The knock-back is opposite to the player's facing, not along the wall's normal.
    if (PhysicBody* body = player->GetPhysicBody())
    {
        body->SetSpeed(c_PushSpeed);
        body->SetBumpDirection(-transform.Forward());
        body->SetBumpSpeed(c_BumpSpeed);
    }
    player->SetState(MoveState::Bumped);
}
} // namespace Sidestep
