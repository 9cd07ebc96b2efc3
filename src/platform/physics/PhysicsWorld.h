#pragma once
// The Bullet world behind colliders and rigid bodies: one per engine, stepped once per fixed step
// after every FixedUpdate. A step places every collider from its Transform, advances the bodies,
// writes their poses back, then calls the enter callbacks of the overlaps that began in this step,
// on every enabled component of both objects, in a fixed order (by collider creation).
//
// Bullet never shows through this header: the world and its objects are private to the physics
// folder.

#include "platform/engine/EngineSystem.h"
#include "platform/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace Sidestep
{
class CharacterJoint;
class Collider;
class Component;
class Rigidbody;

class PhysicsWorld final : public EngineSystem
{
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's world, added to the engine on first use.
    static PhysicsWorld& Current();
    // The running engine's world if it has one (teardown must not create one).
    static PhysicsWorld* Existing();

    void FixedStep(float _Step) override;

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& _Gravity);
    void IgnoreLayerCollision(int _A, int _B, bool _Ignore);
    bool GetIgnoreLayerCollision(int _A, int _B) const;
    void IgnoreCollision(const Collider& _A, const Collider& _B, bool _Ignore);

    // Objects on a layer for show (a thrown ragdoll, the ground it lands on) are solved in a world of
    // their own: they meet only each other, whatever the layer matrix says, and play never feels
    // them. An object whose layer moves it between play and show is rebuilt at the next step.
    void SetShowLayer(int _Layer, bool _ForShow);
    bool IsShowLayer(int _Layer) const;
    // A run that never draws may leave the things for show where they are: they are then not moved,
    // touched or reported, and play goes exactly as it would with them.
    void SetShowSimulated(bool _Simulated);
    bool ShowSimulated() const;
    bool Raycast(const glm::vec3& _Origin, const glm::vec3& _Direction, RaycastHit& _Hit, float _MaxDistance, uint32_t _LayerMask,
                 bool _QueryTriggers);

    // Objects in the Bullet world, overlaps being tracked and joints holding (tests, benchmarks).
    int ObjectCount() const;
    int TouchingPairCount() const;
    int ActiveJointCount() const;

private:
    friend class CharacterJoint;
    friend class Collider;
    friend class Rigidbody;

    void Register(Collider& _Collider);
    void Unregister(Collider& _Collider);
    void Register(Rigidbody& _Body);
    void Unregister(Rigidbody& _Body);
    void Register(CharacterJoint& _Joint);
    void Unregister(CharacterJoint& _Joint);
    // A joint changed: its constraint is made again before the next step.
    void Rebuild(CharacterJoint& _Joint);
    // A collider or body changed in a way that needs its object's Bullet objects made again.
    void Rebuild(Component& _Changed);
    // Body parameters that Bullet can take in place (damping, gravity flag, sleeping).
    void Refresh(Rigidbody& _Body);

    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};
} // namespace Sidestep
