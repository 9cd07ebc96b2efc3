#pragma once
// What one side of a contact learns when the contact begins (Component::OnCollisionEnter).
// Everything is seen from the receiving object: the other object, its collider and body, and the
// direction from the other object towards the receiver. The pointers are valid for the callback only;
// keep a Ref if the other object matters later.

#include <glm/vec3.hpp>

namespace Sidestep
{
class GameObject;
class Collider;
class Rigidbody;

struct Collision
{
    GameObject* m_GameObject = nullptr; // the other object
    Collider* m_Collider = nullptr;     // the other object's collider that touched
    Rigidbody* m_Rigidbody = nullptr;   // the other object's body; null for a collider without one
    glm::vec3 m_Point{0.0f};            // world contact point, midway between the two surfaces
    glm::vec3 m_Normal{0.0f};           // unit, from the other object towards the receiver
    glm::vec3 m_RelativeVelocity{0.0f}; // receiver's velocity minus the other's, at the moment of contact
};
} // namespace Sidestep
