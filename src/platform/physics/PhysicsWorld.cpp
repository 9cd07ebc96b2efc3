// [SECTION] Rules: who meets whom
// [SECTION] Building Bullet objects from components
// [SECTION] Joints
// [SECTION] The step: placement, simulation, write-back, enter callbacks
// [SECTION] Queries and settings

#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/Proxy.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Sidestep
{
using namespace PhysicsDetail;

// [SECTION] Rules: who meets whom

namespace
{
// A manifold point at most this far apart counts as touching. Bullet keeps points a little beyond
// contact; without this margin a ball resting on the ground would begin touching it again and again.
constexpr float c_ContactOffset = 0.01f;
// A placed shape that jumps further than this in one step (400 units a second at 50 steps a second,
// four times a sprint) was put there (a respawn, a push back from a wall), not moved: it gets no
// velocity, so it does not fling what it lands on.
constexpr float c_TeleportDistance = 8.0f;
constexpr float c_MinimumMass = 1.0e-4f;
constexpr float c_DefaultFriction = 0.6f;
constexpr float c_BroadphasePrediction = 2.0f;
// A placed sphere goes back into Bullet's world while a body it may push comes this close (between
// bounding boxes, beyond what that body can travel in the step). Far wider than the distance at
// which Bullet keeps contact points, so a contact always begins with the sphere in the world.
constexpr float c_WakeDistance = 2.0f;
// Bullet's pools hold 4096 contact manifolds and collision algorithms up front (megabytes); a match
// has a ball, two ragdolls and a dozen players, so a few hundred cover it. Past a pool Bullet takes
// memory from the heap, so a bigger scene still works.
constexpr int c_ManifoldPoolSize = 256;
constexpr int c_AlgorithmPoolSize = 256;

btDefaultCollisionConstructionInfo PoolSizes()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = c_ManifoldPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = c_AlgorithmPoolSize;
    return info;
}

using PairKey = std::pair<uint64_t, uint64_t>;

PairKey MakeKey(const Collider& _A, const Collider& _B)
{
    const uint64_t a = _A.InstanceId();
    const uint64_t b = _B.InstanceId();
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

bool InRange(int _Layer) { return _Layer >= 0 && _Layer < Physics::c_LayerCount; }

float DampingFromDrag(float _Drag) { return std::clamp(1.0f - std::exp(-std::max(_Drag, 0.0f)), 0.0f, 1.0f); }

Proxy* ProxyOf(const btCollisionObject* _Object) { return static_cast<Proxy*>(_Object->getUserPointer()); }

// One object inside the other's hierarchy (or the same object): the pieces of one thing, such as a
// body and the colliders of its children, which would otherwise push it from inside.
bool SameHierarchy(const Proxy& _A, const Proxy& _B)
{
    const Transform& a = _A.m_GameObject->GetTransform();
    const Transform& b = _B.m_GameObject->GetTransform();
    return a.IsChildOf(b) || b.IsChildOf(a);
}

// What can never meet, whatever the layers: decided once per pair when the broadphase finds it (and
// checked again at every step, so an object re-parented later is still kept from its new family).
bool MayEverMeet(const Proxy& _A, const Proxy& _B)
{
    if (&_A == &_B || !_A.m_Collider || !_B.m_Collider || SameHierarchy(_A, _B))
        return false;
    const bool triggerA = _A.m_Kind == ProxyKind::Trigger;
    const bool triggerB = _B.m_Kind == ProxyKind::Trigger;
    if (triggerA && triggerB)
        return false;
    // Two shapes placed by code never push each other; they only matter to triggers.
    if (!triggerA && !triggerB && _A.m_Kind != ProxyKind::Dynamic && _B.m_Kind != ProxyKind::Dynamic)
        return false;
    return true;
}

// A trigger only needs to know whether it is touched. For a sphere against a box Bullet's general
// solver (GJK, then EPA when they overlap) costs tens of thousands of instructions a step, and a
// player standing in an end zone is deep inside it for seconds; the answer is a clamp and a length.
// Bullet's box keeps its margin as a rounding of its corners: the distance is taken to that same
// rounded box, so a trigger is touched exactly where Bullet would have found it touched.
std::optional<float> SphereBoxDistance(const btCollisionObject& _Sphere, const btCollisionObject& _Box)
{
    if (_Sphere.getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE || _Box.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE)
        return std::nullopt;
    const auto& sphere = static_cast<const btSphereShape&>(*_Sphere.getCollisionShape());
    const auto& box = static_cast<const btBoxShape&>(*_Box.getCollisionShape());
    const btVector3 local = _Box.getWorldTransform().invXform(_Sphere.getWorldTransform().getOrigin());
    const btVector3& core = box.getHalfExtentsWithoutMargin();
    btVector3 closest = local;
    closest.setMax(-core);
    closest.setMin(core);
    const btScalar outside = (local - closest).length();
    if (outside > 0.0f)
        return outside - box.getMargin() - sphere.getRadius();
    const btVector3 depth = core - local.absolute(); // to each face of the core, all positive inside
    return -std::min({depth.x(), depth.y(), depth.z()}) - box.getMargin() - sphere.getRadius();
}

struct PairFilter final : btOverlapFilterCallback
{
    bool needBroadphaseCollision(btBroadphaseProxy* _A, btBroadphaseProxy* _B) const override
    {
        const Proxy* a = ProxyOf(static_cast<btCollisionObject*>(_A->m_clientObject));
        const Proxy* b = ProxyOf(static_cast<btCollisionObject*>(_B->m_clientObject));
        // Two pieces of scenery both sleep for good, and Bullet never narrowphases two sleepers: such a
        // pair (the ground under every wall and end zone) would only be walked at every step.
        return a && b && !(a->m_Static && b->m_Static) && MayEverMeet(*a, *b);
    }
};
} // namespace

struct PhysicsWorld::Impl
{
    // Layers and single pairs change at run time; the dispatcher asks at every step.
    class Dispatcher final : public btCollisionDispatcher
    {
    public:
        Dispatcher(btCollisionConfiguration* _Config, Impl& _Impl) : btCollisionDispatcher(_Config), m_Impl(_Impl) {}
        bool needsCollision(const btCollisionObject* _A, const btCollisionObject* _B) override
        {
            const Proxy* a = ProxyOf(_A);
            const Proxy* b = ProxyOf(_B);
            // Bullet's own test first: it refuses two sleepers (scenery against scenery: the ground
            // under the end zones and walls) before the layers are looked at.
            return a && b && btCollisionDispatcher::needsCollision(_A, _B) && m_Impl.Meets(*a, *b);
        }

        // Trigger pairs with a sphere and a box are answered here and never reach Bullet's solvers:
        // no manifold is made for them, so their touches are kept in m_TriggerTouches instead.
        static void NearCallback(btBroadphasePair& _Pair, btCollisionDispatcher& _Dispatcher, const btDispatcherInfo& _Info)
        {
            auto& self = static_cast<Dispatcher&>(_Dispatcher);
            const auto* a = static_cast<const btCollisionObject*>(_Pair.m_pProxy0->m_clientObject);
            const auto* b = static_cast<const btCollisionObject*>(_Pair.m_pProxy1->m_clientObject);
            const Proxy* proxyA = ProxyOf(a);
            const Proxy* proxyB = ProxyOf(b);
            // A pair kept apart since it last touched (a ball picked up, a layer switched off) is not
            // narrowphased again, so its manifold would keep the points of its last contact, and
            // Bullet's solver would go on pushing with them at every step: a carried ball shoved
            // out of its carrier. Kept apart, it holds no points.
            if (_Pair.m_algorithm && !self.needsCollision(a, b))
            {
                self.m_Manifolds.resizeNoInitialize(0);
                _Pair.m_algorithm->getAllContactManifolds(self.m_Manifolds);
                for (int i = 0; i < self.m_Manifolds.size(); ++i)
                    self.m_Manifolds[i]->clearManifold();
                return;
            }
            if (proxyA && proxyB && (proxyA->m_Kind == ProxyKind::Trigger || proxyB->m_Kind == ProxyKind::Trigger))
            {
                std::optional<float> distance = SphereBoxDistance(*a, *b);
                if (!distance)
                    distance = SphereBoxDistance(*b, *a);
                if (distance)
                {
                    if (*distance <= c_ContactOffset && self.needsCollision(a, b))
                        self.m_Impl.m_TriggerTouches.emplace_back(proxyA, proxyB);
                    return;
                }
            }
            btCollisionDispatcher::defaultNearCallback(_Pair, _Dispatcher, _Info);
        }

    private:
        Impl& m_Impl;
        btManifoldArray m_Manifolds; // scratch of NearCallback
    };

    struct Contact
    {
        PairKey m_Key;
        Ref<Collider> m_First; // the collider with the lower id
        Ref<Collider> m_Second;
        glm::vec3 m_Point{0.0f};
        glm::vec3 m_NormalToFirst{0.0f};
        glm::vec3 m_FirstVelocity{0.0f};
        glm::vec3 m_SecondVelocity{0.0f};
    };

    // One Bullet world. Play and show each have one: what is only for show (a thrown ragdoll) is
    // solved apart, so it can never change play, not even by the order in which Bullet sorts its
    // contacts, and a run that draws nothing can leave it out.
    struct BulletWorld
    {
        BulletWorld(Impl& _Impl, btCollisionConfiguration& _Config, btOverlapFilterCallback& _Filter)
            : m_Dispatcher(&_Config, _Impl), m_World(&m_Dispatcher, &m_Broadphase, &m_Solver, &_Config)
        {
            m_World.getPairCache()->setOverlapFilterCallback(&_Filter);
            m_World.getDispatchInfo().m_deterministicOverlappingPairs = true;
            m_Dispatcher.setNearCallback(&Dispatcher::NearCallback);
            // Sleeping and static objects keep their bounds: the step refreshes only what is awake.
            m_World.setForceUpdateAllAabbs(false);
            // A moving shape's tree leaf is stretched ahead of it by its own size, so a running
            // player's sphere is re-inserted into the tree every few steps instead of at every step.
            // What touches is unchanged, but Bullet then keeps a few more near pairs, and the order
            // in which it makes their contact records can move a seeded match by a rounding.
            m_Broadphase.m_prediction = c_BroadphasePrediction;
        }

        Dispatcher m_Dispatcher;
        btDbvtBroadphase m_Broadphase;
        btSequentialImpulseConstraintSolver m_Solver;
        btDiscreteDynamicsWorld m_World;
    };

    Impl() : m_Config(PoolSizes()), m_Play(*this, m_Config, m_Filter), m_Show(*this, m_Config, m_Filter)
    {
        m_LayerMasks.fill(0xFFFFFFFFu);
        SetGravity(m_Gravity);
    }

    void SetGravity(const glm::vec3& _Gravity)
    {
        m_Gravity = _Gravity;
        m_Play.m_World.setGravity(ToBullet(_Gravity));
        m_Show.m_World.setGravity(ToBullet(_Gravity));
        for (const auto& proxy : m_Proxies)
            ApplySettings(*proxy);
    }

    bool IsShowLayer(int _Layer) const { return InRange(_Layer) && ((m_ShowLayers >> _Layer) & 1u); }

    btDiscreteDynamicsWorld& WorldOf(const Proxy& _Proxy) { return _Proxy.m_ForShow ? m_Show.m_World : m_Play.m_World; }

    ~Impl()
    {
        for (JointEntry& joint : m_Joints)
            DropConstraint(joint);
        while (!m_Proxies.empty())
            DestroyProxy(*m_Proxies.back());
    }

    bool LayersMeet(int _A, int _B) const
    {
        if (!InRange(_A) || !InRange(_B))
            return true;
        return (m_LayerMasks[_A] >> _B) & 1u;
    }

    bool Meets(const Proxy& _A, const Proxy& _B) const
    {
        if (!MayEverMeet(_A, _B) || !LayersMeet(_A.m_GameObject->Layer(), _B.m_GameObject->Layer()))
            return false;
        return m_IgnoredPairs.empty() || !std::binary_search(m_IgnoredPairs.begin(), m_IgnoredPairs.end(), MakeKey(*_A.m_Collider, *_B.m_Collider));
    }

    // [SECTION] Building Bullet objects from components

    static std::unique_ptr<btCollisionShape> MakeShape(const Collider::ShapeDesc& _Desc, const glm::vec3& _Scale)
    {
        if (_Desc.m_Kind == Collider::ShapeDesc::Kind::Plane)
            return std::make_unique<btStaticPlaneShape>(btVector3(0.0f, 1.0f, 0.0f), 0.0f);
        if (_Desc.m_Kind == Collider::ShapeDesc::Kind::Sphere)
        {
            const float scale = std::max({_Scale.x, _Scale.y, _Scale.z});
            return std::make_unique<btSphereShape>(std::max(_Desc.m_Radius * scale, 1.0e-3f));
        }
        if (_Desc.m_Kind == Collider::ShapeDesc::Kind::Capsule)
        {
            const int axis = std::clamp(_Desc.m_Axis, 0, 2);
            // The radius follows the two axes across the capsule, the length the one along it.
            const float across = std::max(_Scale[(axis + 1) % 3], _Scale[(axis + 2) % 3]);
            const float radius = std::max(_Desc.m_Radius * across, 1.0e-3f);
            const float cylinder = std::max(_Desc.m_Height * _Scale[axis] - 2.0f * radius, 0.0f);
            if (axis == 0)
                return std::make_unique<btCapsuleShapeX>(radius, cylinder);
            if (axis == 2)
                return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        }
        const glm::vec3 half = glm::max(_Desc.m_Size * _Scale * 0.5f, glm::vec3(1.0e-3f));
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        // Bullet keeps the margin inside the box; a thin box must keep a positive core.
        box->setMargin(std::min(box->getMargin(), 0.2f * std::min({half.x, half.y, half.z})));
        return box;
    }

    // A turn leaves a zero offset (+0 on every axis) exactly +0, so a centred shape's offset is not
    // turned; the sum is still taken, as it turns a -0 position into +0 like the turned offset would.
    static glm::vec3 OriginOf(const Proxy& _Proxy, const glm::vec3& _Position, const glm::quat& _Rotation)
    {
        // Two returns rather than a choice of operands: the turn is worked out only when it is used.
        if (_Proxy.m_Centered)
            return _Position + glm::vec3(0.0f);
        return _Position + _Rotation * _Proxy.m_Center;
    }

    static btTransform PlacementOf(const Proxy& _Proxy, const glm::vec3& _Position, const glm::quat& _Rotation)
    {
        return btTransform(ToBullet(_Rotation), ToBullet(OriginOf(_Proxy, _Position, _Rotation)));
    }

    Proxy& NewProxy(GameObject& _Object, ProxyKind _Kind, Collider* _Collider, Rigidbody* _Body)
    {
        auto proxy = std::make_unique<Proxy>();
        proxy->m_Kind = _Kind;
        proxy->m_GameObject = &_Object;
        proxy->m_Collider = _Collider;
        proxy->m_Rigidbody = _Body;
        proxy->m_ForShow = IsShowLayer(_Object.Layer());
        Transform& transform = _Object.GetTransform();
        proxy->m_Scale = glm::abs(transform.LossyScale());
        proxy->m_SeenPosition = transform.Position();
        proxy->m_SeenRotation = transform.Rotation();
        if (_Collider)
        {
            proxy->m_Shape = MakeShape(_Collider->Shape(), proxy->m_Scale);
            proxy->m_Center = _Collider->Center() * proxy->m_Scale;
            const glm::vec3& centre = proxy->m_Center;
            proxy->m_Centered = centre == glm::vec3(0.0f) && !std::signbit(centre.x) && !std::signbit(centre.y) && !std::signbit(centre.z);
        }
        else
        {
            proxy->m_Shape = std::make_unique<btSphereShape>(0.5f); // a body without a collider meets nothing
        }
        m_Proxies.push_back(std::move(proxy));
        m_WatchDirty = true;
        return *m_Proxies.back();
    }

    void AddBody(Proxy& _Proxy, float _Mass)
    {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (_Mass > 0.0f)
            _Proxy.m_Shape->calculateLocalInertia(_Mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(_Mass, nullptr, _Proxy.m_Shape.get(), inertia);
        info.m_startWorldTransform = PlacementOf(_Proxy, _Proxy.m_SeenPosition, _Proxy.m_SeenRotation);
        info.m_friction = c_DefaultFriction;
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(&_Proxy);
        if (_Proxy.m_Static)
            body->setActivationState(ISLAND_SLEEPING); // a Bullet static object: mass 0, no kinematic flag
        else if (_Proxy.m_Kind != ProxyKind::Dynamic)
        {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        _Proxy.m_Object = std::move(body);
    }

    void BuildBody(GameObject& _Object, Rigidbody& _Body, Collider* _Shape)
    {
        const ProxyKind kind = _Body.m_IsKinematic ? ProxyKind::Kinematic : ProxyKind::Dynamic;
        Proxy& proxy = NewProxy(_Object, kind, _Shape, &_Body);
        AddBody(proxy, kind == ProxyKind::Dynamic ? std::max(_Body.m_Mass, c_MinimumMass) : 0.0f);
        btRigidBody& body = *proxy.Body();
        if (kind == ProxyKind::Dynamic)
        {
            ApplySettings(proxy);
            body.setLinearVelocity(ToBullet(_Body.m_Velocity));
            body.setAngularVelocity(ToBullet(_Body.m_AngularVelocity));
            // Swept tests keep a fast body (a thrown ragdoll) from passing through the ground.
            btVector3 centre;
            btScalar radius;
            proxy.m_Shape->getBoundingSphere(centre, radius);
            body.setCcdMotionThreshold(radius * 0.5f);
            body.setCcdSweptSphereRadius(radius * 0.4f);
        }
        WorldOf(proxy).addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        if (kind == ProxyKind::Dynamic)
        {
            if (_Body.m_PendingForce != glm::vec3(0.0f))
                body.applyCentralForce(ToBullet(_Body.m_PendingForce));
            if (_Body.m_PendingTorque != glm::vec3(0.0f))
                body.applyTorque(ToBullet(_Body.m_PendingTorque));
        }
        _Body.m_PendingForce = glm::vec3(0.0f);
        _Body.m_PendingTorque = glm::vec3(0.0f);
        _Body.m_Proxy = &proxy;
        if (_Shape)
            _Shape->m_Proxy = &proxy;
    }

    // Parameters Bullet takes in place. Must run before addRigidBody for the gravity flag to hold.
    void ApplySettings(Proxy& _Proxy)
    {
        btRigidBody* body = _Proxy.Body();
        if (!body || _Proxy.m_Kind != ProxyKind::Dynamic)
            return;
        const Rigidbody& settings = *_Proxy.m_Rigidbody;
        body->setDamping(DampingFromDrag(settings.m_Drag), DampingFromDrag(settings.m_AngularDrag));
        int flags = body->getFlags();
        if (settings.m_UseGravity)
        {
            body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(ToBullet(m_Gravity));
        }
        else
        {
            body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(btVector3(0.0f, 0.0f, 0.0f));
        }
        if (!settings.m_SleepingAllowed)
            body->setActivationState(DISABLE_DEACTIVATION);
        else if (body->getActivationState() == DISABLE_DEACTIVATION)
            body->forceActivationState(ACTIVE_TAG);
    }

    void BuildCollider(GameObject& _Object, Collider& _Collider)
    {
        if (_Collider.IsTrigger())
        {
            Proxy& proxy = NewProxy(_Object, ProxyKind::Trigger, &_Collider, nullptr);
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(proxy.m_Shape.get());
            object->setWorldTransform(PlacementOf(proxy, proxy.m_SeenPosition, proxy.m_SeenRotation));
            proxy.m_Static = _Collider.IsStatic();
            object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                      (proxy.m_Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT));
            // Scenery sleeps, so the world's step skips its bounds; what moves into it is awake.
            object->setActivationState(proxy.m_Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
            object->setUserPointer(&proxy);
            proxy.m_Object = std::move(object);
            WorldOf(proxy).addCollisionObject(proxy.m_Object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            _Collider.m_Proxy = &proxy;
            return;
        }
        Proxy& proxy = NewProxy(_Object, ProxyKind::Kinematic, &_Collider, nullptr);
        // An endless plane cannot move: Bullet has no swept bounds for it.
        proxy.m_Static = _Collider.IsStatic() || _Collider.Shape().m_Kind == Collider::ShapeDesc::Kind::Plane;
        AddBody(proxy, 0.0f);
        WorldOf(proxy).addRigidBody(proxy.Body(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        _Collider.m_Proxy = &proxy;
    }

    // Keeps what a dynamic body learnt (its velocity) in its component before its Bullet object goes.
    static void SaveState(Proxy& _Proxy)
    {
        if (_Proxy.m_Kind == ProxyKind::Dynamic && _Proxy.m_Rigidbody)
        {
            const btRigidBody& body = *_Proxy.Body();
            _Proxy.m_Rigidbody->m_Velocity = FromBullet(body.getLinearVelocity());
            _Proxy.m_Rigidbody->m_AngularVelocity = FromBullet(body.getAngularVelocity());
        }
    }

    void DestroyProxy(Proxy& _Proxy)
    {
        // A constraint must leave the world before either of its bodies.
        for (JointEntry& joint : m_Joints)
            if (joint.m_A == &_Proxy || joint.m_B == &_Proxy)
                DropConstraint(joint);
        SaveState(_Proxy);
        // A sleeper is already out of its world.
        if (btRigidBody* body = _Proxy.Body(); body && !_Proxy.m_Dormant)
            WorldOf(_Proxy).removeRigidBody(body);
        else if (!body)
            WorldOf(_Proxy).removeCollisionObject(_Proxy.m_Object.get());
        if (_Proxy.m_Rigidbody && _Proxy.m_Rigidbody->m_Proxy == &_Proxy)
            _Proxy.m_Rigidbody->m_Proxy = nullptr;
        if (_Proxy.m_Collider && _Proxy.m_Collider->m_Proxy == &_Proxy)
            _Proxy.m_Collider->m_Proxy = nullptr;
        auto it = std::find_if(m_Proxies.begin(), m_Proxies.end(), [&](const auto& _Owned) { return _Owned.get() == &_Proxy; });
        m_Proxies.erase(it);
        m_WatchDirty = true;
    }

    void DestroyProxiesOf(const GameObject& _Object)
    {
        for (size_t i = m_Proxies.size(); i-- > 0;)
            if (m_Proxies[i]->m_GameObject == &_Object)
                DestroyProxy(*m_Proxies[i]);
    }

    void MarkDirty(GameObject& _Object)
    {
        for (const Ref<GameObject>& dirty : m_Dirty)
            if (dirty.Get() == &_Object)
                return;
        m_Dirty.emplace_back(&_Object);
    }

    // Makes the object's Bullet objects again from its registered components, in component order.
    void RebuildObject(GameObject& _Object)
    {
        DestroyProxiesOf(_Object);
        Rigidbody* body = nullptr;
        std::vector<Collider*> colliders;
        for (const auto& component : _Object.Components())
        {
            if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->m_Registered)
                colliders.push_back(collider);
            else if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get()); rigidbody && rigidbody->m_Registered && !body)
                body = rigidbody;
        }
        Collider* shape = nullptr;
        if (body)
        {
            for (Collider* collider : colliders)
                if (!collider->IsTrigger() && collider->Shape().m_Kind != Collider::ShapeDesc::Kind::Plane)
                {
                    shape = collider;
                    break;
                }
            BuildBody(_Object, *body, shape);
        }
        for (Collider* collider : colliders)
            if (collider != shape)
                BuildCollider(_Object, *collider);
    }

    void FlushDirty()
    {
        while (!m_Dirty.empty())
        {
            std::vector<Ref<GameObject>> dirty;
            dirty.swap(m_Dirty);
            for (const Ref<GameObject>& object : dirty)
                if (object)
                    RebuildObject(*object);
        }
    }

    void ForgetCollider(const Collider& _Collider)
    {
        const uint64_t id = _Collider.InstanceId();
        auto involves = [id](const PairKey& _Key) { return _Key.first == id || _Key.second == id; };
        std::erase_if(m_Touching, involves);
        std::erase_if(m_IgnoredPairs, involves);
    }

    // [SECTION] Joints

    struct JointEntry
    {
        CharacterJoint* m_Joint = nullptr;
        std::unique_ptr<btTypedConstraint> m_Constraint;
        Proxy* m_A = nullptr; // this joint's own body
        Proxy* m_B = nullptr; // the connected body; null for a joint to the world
        bool m_Warned = false;
    };

    void DropConstraint(JointEntry& _Entry)
    {
        m_JointsPending = true;
        if (_Entry.m_Constraint)
            WorldOf(*_Entry.m_A).removeConstraint(_Entry.m_Constraint.get());
        _Entry.m_Constraint.reset();
        _Entry.m_A = nullptr;
        _Entry.m_B = nullptr;
    }

    JointEntry* FindJoint(const CharacterJoint& _Joint)
    {
        for (JointEntry& entry : m_Joints)
            if (entry.m_Joint == &_Joint)
                return &entry;
        return nullptr;
    }

    // The rotation that turns +x (the twist axis of Bullet's cone-twist frames) onto _Axis.
    static glm::quat FromXTo(const glm::vec3& _Axis)
    {
        const glm::vec3 x(1.0f, 0.0f, 0.0f);
        const float cosine = glm::dot(x, _Axis);
        if (cosine < -0.9999f)
            return glm::quat(0.0f, 0.0f, 1.0f, 0.0f); // half a turn about y
        const glm::vec3 axis = glm::cross(x, _Axis);
        return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
    }

    // Makes the constraints that are missing once both their bodies are in the world.
    void BuildJoints()
    {
        if (!m_JointsPending)
            return;
        for (JointEntry& entry : m_Joints)
        {
            if (entry.m_Constraint)
                continue;
            const CharacterJoint& joint = *entry.m_Joint;
            const Rigidbody* own = joint.GetComponent<Rigidbody>();
            if (!own || !own->m_Proxy || own->m_Proxy->m_Kind != ProxyKind::Dynamic)
                continue;
            Proxy* other = nullptr;
            if (joint.m_HasConnectedBody)
            {
                const Rigidbody* connected = joint.m_ConnectedBody.Get();
                if (!connected || !connected->m_Proxy || connected->m_Proxy == own->m_Proxy)
                    continue;
                other = connected->m_Proxy;
                if (other->m_ForShow != own->m_Proxy->m_ForShow)
                {
                    if (!entry.m_Warned)
                        Log::Warning("Physics: joint on " + joint.GetGameObject().Name() + " ties a body for show to a body of play; it holds nothing");
                    entry.m_Warned = true;
                    continue;
                }
            }
            const Transform& transform = joint.GetTransform();
            const glm::vec3 requested = transform.Rotation() * joint.m_TwistAxis;
            const float length = glm::length(requested);
            const glm::vec3 axis = length > 1.0e-5f ? requested / length : transform.Up();
            const btTransform anchor(ToBullet(FromXTo(axis)), ToBullet(transform.TransformPoint(joint.m_Anchor)));
            btRigidBody& bodyA = *own->m_Proxy->Body();
            const btTransform frameA = bodyA.getWorldTransform().inverse() * anchor;
            std::unique_ptr<btConeTwistConstraint> constraint;
            if (other)
            {
                btRigidBody& bodyB = *other->Body();
                constraint = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, frameA, bodyB.getWorldTransform().inverse() * anchor);
            }
            else
            {
                // Bullet's one-body form would tie the body to the world's origin; the world's fixed
                // body, which stands at the origin unturned, takes the anchor as it is.
                constraint = std::make_unique<btConeTwistConstraint>(bodyA, btTypedConstraint::getFixedBody(), frameA, anchor);
            }
            const float swing = glm::radians(joint.m_SwingLimit);
            constraint->setLimit(swing, swing, glm::radians(joint.m_TwistLimit));
            // Bullet runs every constraint up to the largest count asked for; more than the world's
            // would slow every other body's step too.
            if (joint.m_SolverIterations > 0)
                constraint->setOverrideNumSolverIterations(std::min(joint.m_SolverIterations, WorldIterations()));
            WorldOf(*own->m_Proxy).addConstraint(constraint.get(), true);
            entry.m_Constraint = std::move(constraint);
            entry.m_A = own->m_Proxy;
            entry.m_B = other;
        }
        // One still missing (its bodies may come later) is looked at again at every step.
        m_JointsPending = std::any_of(m_Joints.begin(), m_Joints.end(), [](const JointEntry& _Entry) { return !_Entry.m_Constraint; });
    }

    int WorldIterations() { return m_Play.m_World.getSolverInfo().m_numIterations; }

    // [SECTION] Dormant spheres: placed shapes nothing can feel

    // Players' spheres (and a carried ball, kinematic while carried) are placed by code and meet only
    // triggers and dynamic bodies (a free ball). Most of a match the ball is carried and meets none of
    // them; Bullet would still derive each sphere's velocity, refresh its bounds and walk its pairs at
    // every step. A sphere with no body it may push nearby leaves the world instead, and its trigger
    // touches are found here with the same test Bullet's pairs get in the dispatcher, so a trigger is
    // touched exactly as before.
    static bool MayDoze(const Proxy& _Proxy)
    {
        return _Proxy.m_Kind == ProxyKind::Kinematic && !_Proxy.m_Static && _Proxy.m_Collider &&
               _Proxy.m_Shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    }

    static void BoundsOf(const Proxy& _Proxy, btVector3& _Min, btVector3& _Max)
    {
        _Proxy.m_Shape->getAabb(_Proxy.m_Object->getWorldTransform(), _Min, _Max);
    }

    // How far apart two boxes are along the axis that parts them most (negative when they overlap).
    // Two shapes are at least that far apart, and moving one by d along every axis closes it by at
    // most d.
    static float BoundsGap(const btVector3& _MinA, const btVector3& _MaxA, const btVector3& _MinB, const btVector3& _MaxB)
    {
        float gap = -BT_LARGE_FLOAT;
        for (int axis = 0; axis < 3; ++axis)
            gap = std::max({gap, _MinA[axis] - _MaxB[axis], _MinB[axis] - _MaxA[axis]});
        return gap;
    }

    // What a sleeping sphere must watch: dynamic bodies and triggers of other shapes (to wake for),
    // and box triggers (to touch).
    struct Watched
    {
        Proxy* m_Proxy;
        btVector3 m_Min;
        btVector3 m_Max;
        float m_Reach; // how far apart it still counts as near: for a body, its travel in the step too
    };

    // The sleepers and what they watch, sorted out of every proxy again only when proxies come or go.
    void SortWatch()
    {
        m_WatchDirty = false;
        m_TriggersMoved = true;
        m_Dozers.clear();
        m_Bodies.clear();
        for (std::vector<Watched>& wakers : m_Wakers)
            wakers.clear();
        m_BoxTriggers.clear();
        for (const auto& owned : m_Proxies)
        {
            Proxy& proxy = *owned;
            if (MayDoze(proxy))
                m_Dozers.push_back(&proxy);
            else if (proxy.m_Kind == ProxyKind::Dynamic)
            {
                m_Wakers[proxy.m_ForShow].push_back({&proxy, {}, {}, 0.0f});
                m_Bodies.push_back(&proxy);
            }
            else if (proxy.m_Kind == ProxyKind::Trigger && proxy.m_Shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
                m_BoxTriggers.push_back({&proxy, {}, {}, 0.0f});
            else if (proxy.m_Kind == ProxyKind::Trigger)
                m_Wakers[proxy.m_ForShow].push_back({&proxy, {}, {}, c_WakeDistance});
        }
    }

    void RefreshBounds(float _Step)
    {
        for (size_t world = 0; world < m_Wakers.size(); ++world)
        {
            if (world == 1 && !m_ShowSimulated)
                continue;
            for (Watched& watched : m_Wakers[world])
            {
                const Proxy& proxy = *watched.m_Proxy;
                BoundsOf(proxy, watched.m_Min, watched.m_Max);
                if (proxy.m_Kind == ProxyKind::Dynamic)
                {
                    const btRigidBody& body = *proxy.Body();
                    const float speed = body.getLinearVelocity().length() + body.getGravity().length() * _Step;
                    watched.m_Reach = 2.0f * speed * _Step + c_WakeDistance;
                }
            }
        }
        // Box triggers are scenery as a rule: their bounds are measured again only when one moved.
        bool moved = m_TriggersMoved;
        for (const Watched& watched : m_BoxTriggers)
            moved = moved || !watched.m_Proxy->m_Static;
        if (!moved)
            return;
        m_TriggersMoved = false;
        for (Watched& watched : m_BoxTriggers)
            BoundsOf(*watched.m_Proxy, watched.m_Min, watched.m_Max);
        for (Proxy* sleeper : m_Dozers)
            sleeper->m_TriggerClearance = -1.0f;
    }

    void SettleDormancy(float _Step)
    {
        if (m_WatchDirty)
            SortWatch();
        if (m_Dozers.empty())
            return;
        RefreshBounds(_Step);
        for (Proxy* sleeper : m_Dozers)
        {
            Proxy& proxy = *sleeper;
            if (proxy.m_ForShow && !m_ShowSimulated)
                continue;
            const btVector3 centre = CentreOf(proxy);
            // Most steps nothing may wake a sleeper (the ball carried) and it is far from every trigger:
            // its bounds are made only when a test reads them.
            const auto bounds = [&](btVector3& _Min, btVector3& _Max) {
                const float radius = static_cast<const btSphereShape&>(*proxy.m_Shape).getRadius();
                _Min = centre - btVector3(radius, radius, radius);
                _Max = centre + btVector3(radius, radius, radius);
            };
            btVector3 min;
            btVector3 max;
            bool wake = false;
            const std::vector<Watched>& wakers = m_Wakers[proxy.m_ForShow];
            if (!wakers.empty())
                bounds(min, max);
            for (const Watched& watched : wakers)
            {
                const Proxy& other = *watched.m_Proxy;
                if (BoundsGap(min, max, watched.m_Min, watched.m_Max) <= watched.m_Reach && Meets(proxy, other))
                {
                    wake = true;
                    break;
                }
            }
            if (wake)
            {
                if (proxy.m_Dormant)
                {
                    Place(proxy);
                    proxy.m_Dormant = false;
                    WorldOf(proxy).addRigidBody(proxy.Body(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
                }
                continue;
            }
            if (!proxy.m_Dormant)
            {
                proxy.m_Dormant = true;
                proxy.m_TriggerClearance = -1.0f;
                WorldOf(proxy).removeRigidBody(proxy.Body());
            }
            const btVector3 travel = (centre - proxy.m_ClearedAt).absolute();
            if (proxy.m_TriggerClearance > std::max({travel.x(), travel.y(), travel.z()}))
                continue;
            if (wakers.empty())
                bounds(min, max);
            // The dispatcher's test, for the pairs Bullet no longer sees.
            float nearest = BT_LARGE_FLOAT;
            for (const Watched& watched : m_BoxTriggers)
            {
                const Proxy& trigger = *watched.m_Proxy;
                if (trigger.m_ForShow != proxy.m_ForShow)
                    continue;
                const float gap = BoundsGap(min, max, watched.m_Min, watched.m_Max);
                nearest = std::min(nearest, gap);
                if (gap > c_ContactOffset || !Meets(proxy, trigger))
                    continue;
                Place(proxy);
                const std::optional<float> distance = SphereBoxDistance(*proxy.m_Object, *trigger.m_Object);
                if (distance && *distance <= c_ContactOffset)
                    m_TriggerTouches.emplace_back(&proxy, &trigger);
            }
            // A little short of the real gap, for the rounding of the travel measured against it.
            proxy.m_TriggerClearance = nearest - c_ContactOffset - 1.0e-3f;
            proxy.m_ClearedAt = centre;
        }
    }

    // Where a dormant sphere's centre stands: the origin its placement would have.
    static btVector3 CentreOf(const Proxy& _Proxy)
    {
        if (!_Proxy.m_Unplaced)
            return _Proxy.m_Object->getWorldTransform().getOrigin();
        return ToBullet(OriginOf(_Proxy, _Proxy.m_SeenPosition, _Proxy.m_SeenRotation));
    }

    // Places a dormant sphere's Bullet object where the step would have put it had it been placed at
    // every step: at its pose, coming from its pose as the step began when it moved in this step
    // (from where it stands when it was put there, or when it moved before this step: the step's end
    // keeps a sleeper's pose as the one it comes from).
    static void Place(Proxy& _Proxy)
    {
        if (!_Proxy.m_Unplaced)
            return;
        _Proxy.m_Unplaced = false;
        const btTransform placement = PlacementOf(_Proxy, _Proxy.m_SeenPosition, _Proxy.m_SeenRotation);
        _Proxy.m_Object->setWorldTransform(placement);
        _Proxy.m_Object->setInterpolationWorldTransform(
            _Proxy.m_MovedInStep ? PlacementOf(_Proxy, _Proxy.m_FromPosition, _Proxy.m_FromRotation) : placement);
    }

    // What Bullet's step does for a placed body it holds: the pose it ends the step in is the one the
    // next step derives the body's velocity from. Kept for the sleepers, so one that wakes moves off
    // at the speed it really has.
    void KeepDormantPlacements()
    {
        auto keep = [](Proxy& _Proxy) {
            if (!_Proxy.m_Dormant)
                return;
            // Not placed: once placed, it is where it stood as this step ended.
            _Proxy.m_MovedInStep = false;
            if (!_Proxy.m_Unplaced)
                _Proxy.m_Object->setInterpolationWorldTransform(_Proxy.m_Object->getWorldTransform());
        };
        // The sorted list may name proxies that went since it was sorted.
        if (m_WatchDirty)
            for (const auto& owned : m_Proxies)
                keep(*owned);
        else
            for (Proxy* sleeper : m_Dozers)
                keep(*sleeper);
    }

    // Puts every sleeper back, for a question Bullet answers over the whole world (a ray).
    void WakeAll()
    {
        for (const auto& owned : m_Proxies)
            if (owned->m_Dormant)
            {
                Place(*owned);
                owned->m_Dormant = false;
                WorldOf(*owned).addRigidBody(owned->Body(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            }
    }

    // [SECTION] The step: placement, simulation, write-back, enter callbacks

    void PlaceFromTransforms()
    {
        bool rebuild = false;
        for (const auto& owned : m_Proxies)
        {
            Proxy& proxy = *owned;
            if (proxy.m_ForShow != IsShowLayer(proxy.m_GameObject->Layer()))
            {
                MarkDirty(*proxy.m_GameObject); // moved between play and show
                rebuild = true;
                continue;
            }
            if (proxy.m_ForShow && !m_ShowSimulated)
                continue;
            if (proxy.m_Kind == ProxyKind::Dynamic)
                proxy.m_StepStartVelocity = FromBullet(proxy.Body()->getLinearVelocity());
            const Transform& transform = proxy.m_GameObject->GetTransform();
            if (transform.Changes() == proxy.m_SeenChanges)
                continue; // not moved, turned or scaled since it was last seen
            // A root's scale is its own: the common case needs no walk up the parents.
            if (proxy.m_Collider && glm::abs(transform.Parent() ? transform.LossyScale() : transform.LocalScale()) != proxy.m_Scale)
            {
                MarkDirty(*proxy.m_GameObject);
                rebuild = true;
                continue;
            }
            const glm::vec3 position = transform.Position();
            const glm::quat rotation = transform.Rotation();
            proxy.m_SeenChanges = transform.Changes(); // taken after the reads, which refresh what is kept
            if (position == proxy.m_SeenPosition && rotation == proxy.m_SeenRotation)
                continue;
            const bool teleport = proxy.m_Kind == ProxyKind::Dynamic || glm::length(position - proxy.m_SeenPosition) > c_TeleportDistance;
            if (proxy.m_Dormant)
            {
                // Placed when asked (see Place). Only a sphere sleeps: it is neither static nor a trigger.
                proxy.m_Unplaced = true;
                proxy.m_MovedInStep = !teleport;
                proxy.m_FromPosition = proxy.m_SeenPosition;
                proxy.m_FromRotation = proxy.m_SeenRotation;
                proxy.m_SeenPosition = position;
                proxy.m_SeenRotation = rotation;
                continue;
            }
            const btTransform placement = PlacementOf(proxy, position, rotation);
            proxy.m_Object->setWorldTransform(placement);
            if (teleport)
                proxy.m_Object->setInterpolationWorldTransform(placement);
            if (proxy.m_Kind == ProxyKind::Dynamic)
                proxy.m_Object->activate(true);
            if (proxy.m_Static)
                WorldOf(proxy).updateSingleAabb(proxy.m_Object.get()); // asleep: the step would not
            m_TriggersMoved = m_TriggersMoved || proxy.m_Kind == ProxyKind::Trigger;
            proxy.m_SeenPosition = position;
            proxy.m_SeenRotation = rotation;
        }
        if (rebuild)
            FlushDirty();
    }

    // Runs after SettleDormancy in the same step: no proxy came or went since m_Bodies was sorted.
    void WriteBackBodies()
    {
        for (Proxy* body : m_Bodies)
        {
            Proxy& proxy = *body;
            if (proxy.m_Kind != ProxyKind::Dynamic || !proxy.m_Object->isActive() || (proxy.m_ForShow && !m_ShowSimulated))
                continue;
            const btTransform& placement = proxy.m_Object->getWorldTransform();
            const glm::quat rotation = glm::normalize(FromBullet(placement.getRotation()));
            const glm::vec3 position = FromBullet(placement.getOrigin()) - rotation * proxy.m_Center;
            Transform& transform = proxy.m_GameObject->GetTransform();
            transform.SetPositionAndRotation(position, rotation);
            // What the Transform answers now, so that only a move by game code counts as a teleport.
            proxy.m_SeenPosition = transform.Position();
            proxy.m_SeenRotation = transform.Rotation();
            proxy.m_SeenChanges = transform.Changes();
        }
    }

    // The solver has already answered the contact by now; what a body brought into it is its velocity
    // from before the step. A placed shape's velocity is its motion over this step.
    static glm::vec3 VelocityOf(const Proxy& _Proxy)
    {
        if (_Proxy.m_Kind == ProxyKind::Dynamic)
            return _Proxy.m_StepStartVelocity;
        const btRigidBody* body = _Proxy.Body();
        return body ? FromBullet(body->getLinearVelocity()) : glm::vec3(0.0f);
    }

    static Contact ContactOf(const Proxy& _A, const Proxy& _B)
    {
        Contact contact;
        contact.m_Key = MakeKey(*_A.m_Collider, *_B.m_Collider);
        const bool aFirst = _A.m_Collider->InstanceId() < _B.m_Collider->InstanceId();
        contact.m_First = aFirst ? _A.m_Collider : _B.m_Collider;
        contact.m_Second = aFirst ? _B.m_Collider : _A.m_Collider;
        return contact;
    }

    void CollectContacts()
    {
        m_Contacts.clear();
        // A trigger reports no point, normal or speed: only that it is touched.
        for (const auto& [a, b] : m_TriggerTouches)
            m_Contacts.push_back(ContactOf(*a, *b));
        CollectManifolds(m_Play.m_Dispatcher);
        if (m_ShowSimulated)
            CollectManifolds(m_Show.m_Dispatcher);
        std::sort(m_Contacts.begin(), m_Contacts.end(), [](const Contact& _A, const Contact& _B) { return _A.m_Key < _B.m_Key; });
    }

    void CollectManifolds(btCollisionDispatcher& _Dispatcher)
    {
        const int manifolds = _Dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i)
        {
            const btPersistentManifold* manifold = _Dispatcher.getManifoldByIndexInternal(i);
            const int points = manifold->getNumContacts();
            if (points == 0)
                continue;
            const Proxy* a = ProxyOf(manifold->getBody0());
            const Proxy* b = ProxyOf(manifold->getBody1());
            // A pair now kept apart may still hold the points of its last contact.
            if (!a || !b || !Meets(*a, *b))
                continue;
            int deepest = 0;
            for (int p = 1; p < points; ++p)
                if (manifold->getContactPoint(p).getDistance() < manifold->getContactPoint(deepest).getDistance())
                    deepest = p;
            const btManifoldPoint& point = manifold->getContactPoint(deepest);
            if (point.getDistance() > c_ContactOffset)
                continue;
            Contact contact = ContactOf(*a, *b);
            const bool aFirst = contact.m_First.Get() == a->m_Collider;
            const Proxy& first = aFirst ? *a : *b;
            const Proxy& second = aFirst ? *b : *a;
            contact.m_Point = (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f;
            // Bullet's normal points from body 1 towards body 0.
            const glm::vec3 towardsA = FromBullet(point.m_normalWorldOnB);
            contact.m_NormalToFirst = aFirst ? towardsA : -towardsA;
            contact.m_FirstVelocity = VelocityOf(first);
            contact.m_SecondVelocity = VelocityOf(second);
            m_Contacts.push_back(std::move(contact));
        }
    }

    template <typename Call>
    void Notify(GameObject& _Object, const Call& _Call)
    {
        // A callback may add components; the snapshot keeps the walk valid. Destruction is deferred to
        // the end of the frame, so every pointer taken here outlives the walk.
        std::vector<Component*> receivers;
        receivers.reserve(_Object.Components().size());
        for (const auto& component : _Object.Components())
            receivers.push_back(component.get());
        for (Component* receiver : receivers)
            if (receiver->IsActiveAndEnabled())
                _Call(*receiver);
    }

    static Collision Seen(const Contact& _Contact, bool _ByFirst)
    {
        Collider& other = _ByFirst ? *_Contact.m_Second : *_Contact.m_First;
        Collision collision;
        collision.m_GameObject = &other.GetGameObject();
        collision.m_Collider = &other;
        collision.m_Rigidbody = other.AttachedRigidbody();
        collision.m_Point = _Contact.m_Point;
        collision.m_Normal = _ByFirst ? _Contact.m_NormalToFirst : -_Contact.m_NormalToFirst;
        collision.m_RelativeVelocity = _ByFirst ? _Contact.m_FirstVelocity - _Contact.m_SecondVelocity
                                                : _Contact.m_SecondVelocity - _Contact.m_FirstVelocity;
        return collision;
    }

    static bool StillThere(const Ref<Collider>& _Collider)
    {
        return _Collider && _Collider->m_Registered && !_Collider->GetGameObject().IsDestroying();
    }

    void DispatchBegins()
    {
        std::vector<PairKey>& touching = m_TouchingScratch;
        touching.clear();
        m_Begun.clear();
        for (Contact& contact : m_Contacts)
        {
            touching.push_back(contact.m_Key);
            if (!std::binary_search(m_Touching.begin(), m_Touching.end(), contact.m_Key))
                m_Begun.push_back(std::move(contact));
        }
        // Stored before any callback: a callback that disables a collider removes its pairs from here.
        m_Touching.swap(touching);
        // No callback steps the world, so nothing refills the list during the walk.
        for (const Contact& contact : m_Begun)
        {
            // An earlier callback may have switched off or destroyed one side.
            if (!StillThere(contact.m_First) || !StillThere(contact.m_Second))
                continue;
            Collider& first = *contact.m_First;
            Collider& second = *contact.m_Second;
            if (first.IsTrigger() || second.IsTrigger())
            {
                Notify(first.GetGameObject(), [&](Component& _Receiver) { _Receiver.OnTriggerEnter(second); });
                Notify(second.GetGameObject(), [&](Component& _Receiver) { _Receiver.OnTriggerEnter(first); });
                continue;
            }
            const Collision byFirst = Seen(contact, true);
            const Collision bySecond = Seen(contact, false);
            Notify(first.GetGameObject(), [&](Component& _Receiver) { _Receiver.OnCollisionEnter(byFirst); });
            Notify(second.GetGameObject(), [&](Component& _Receiver) { _Receiver.OnCollisionEnter(bySecond); });
        }
        m_Begun.clear(); // lets go of the colliders it names
    }

    // A world holding only scenery (every sphere asleep, the ball carried) has nothing to move,
    // push or touch: Bullet's step would walk its lists and change nothing. A placed shape is not
    // scenery (Bullet flags it static too, for its zero mass): it may touch a trigger, and the step
    // derives its speed. The step must also run while any contact record is left: a body's swept-test
    // records outlive the body until the next step releases them, and the contacts read after the
    // step would read the body gone.
    static void StepWorld(BulletWorld& _World, float _Step)
    {
        btDiscreteDynamicsWorld& world = _World.m_World;
        if (world.getNumConstraints() == 0 && _World.m_Dispatcher.getNumManifolds() == 0)
        {
            const btCollisionObjectArray& objects = world.getCollisionObjectArray();
            bool scenery = true;
            for (int i = 0; i < objects.size() && scenery; ++i)
                scenery = objects[i]->isStaticObject() && !objects[i]->isKinematicObject();
            if (scenery)
                return;
        }
        world.stepSimulation(_Step, 0, _Step);
    }

    void Step(float _Step)
    {
        FlushDirty();
        PlaceFromTransforms();
        BuildJoints();
        m_TriggerTouches.clear();
        SettleDormancy(_Step);
        StepWorld(m_Play, _Step);
        if (m_ShowSimulated)
            StepWorld(m_Show, _Step);
        KeepDormantPlacements();
        WriteBackBodies();
        CollectContacts();
        DispatchBegins();
    }

    glm::vec3 m_Gravity{0.0f, -9.81f, 0.0f};
    PairFilter m_Filter; // before the world: the world's pair cache points at it
    btDefaultCollisionConfiguration m_Config; // its pools serve both worlds, one after the other
    BulletWorld m_Play;
    BulletWorld m_Show;
    uint32_t m_ShowLayers = 0;
    bool m_ShowSimulated = true;
    std::vector<std::unique_ptr<Proxy>> m_Proxies; // in creation order: the order of every walk
    std::vector<Ref<GameObject>> m_Dirty;
    std::array<uint32_t, Physics::c_LayerCount> m_LayerMasks{};
    std::vector<PairKey> m_IgnoredPairs; // sorted
    std::vector<PairKey> m_Touching;     // sorted
    std::vector<Contact> m_Contacts;     // this step's, reused
    std::vector<Contact> m_Begun;        // this step's contacts that began, reused
    std::vector<PairKey> m_TouchingScratch; // last step's touching pairs once swapped out, reused
    std::vector<std::pair<const Proxy*, const Proxy*>> m_TriggerTouches; // this step's, found by NearCallback
    std::vector<JointEntry> m_Joints;    // in registration order
    bool m_JointsPending = false;        // a joint may be without its constraint: BuildJoints walks them
    std::vector<Proxy*> m_Dozers;        // the proxies that may sleep, in creation order
    std::vector<Proxy*> m_Bodies;        // the dynamic bodies of both worlds, in creation order
    // Dynamic bodies and triggers of other shapes, of play [0] and of show [1], bounds refreshed at each
    // step. A sleeper watches only those of its own world.
    std::array<std::vector<Watched>, 2> m_Wakers;
    std::vector<Watched> m_BoxTriggers;  // bounds refreshed when one moves
    bool m_TriggersMoved = true;
    bool m_WatchDirty = true;            // proxies came or went since the lists were sorted
};

PhysicsWorld::PhysicsWorld() : m_Impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Existing()
{
    if (!Engine::HasCurrent())
        return nullptr;
    return Engine::Current().GetSystem<PhysicsWorld>();
}

PhysicsWorld& PhysicsWorld::Current()
{
    if (PhysicsWorld* world = Existing())
        return *world;
    return *Engine::Current().AddSystem<PhysicsWorld>();
}

void PhysicsWorld::FixedStep(float _Step) { m_Impl->Step(_Step); }

void PhysicsWorld::Register(Collider& _Collider)
{
    _Collider.m_Registered = true;
    m_Impl->MarkDirty(_Collider.GetGameObject());
}

void PhysicsWorld::Unregister(Collider& _Collider)
{
    _Collider.m_Registered = false;
    m_Impl->ForgetCollider(_Collider);
    if (Proxy* proxy = _Collider.m_Proxy)
    {
        const bool wasBodyShape = proxy->m_Rigidbody != nullptr;
        m_Impl->DestroyProxy(*proxy);
        if (wasBodyShape)
            m_Impl->MarkDirty(_Collider.GetGameObject()); // the body goes on without this shape
    }
}

void PhysicsWorld::Register(Rigidbody& _Body)
{
    _Body.m_Registered = true;
    m_Impl->MarkDirty(_Body.GetGameObject());
}

void PhysicsWorld::Unregister(Rigidbody& _Body)
{
    _Body.m_Registered = false;
    if (Proxy* proxy = _Body.m_Proxy)
    {
        m_Impl->DestroyProxy(*proxy);
        m_Impl->MarkDirty(_Body.GetGameObject()); // its collider stays, placed from the Transform
    }
}

void PhysicsWorld::Rebuild(Component& _Changed) { m_Impl->MarkDirty(_Changed.GetGameObject()); }

void PhysicsWorld::Register(CharacterJoint& _Joint)
{
    _Joint.m_Registered = true;
    m_Impl->m_Joints.push_back({&_Joint, nullptr, nullptr, nullptr});
    m_Impl->m_JointsPending = true;
}

void PhysicsWorld::Unregister(CharacterJoint& _Joint)
{
    _Joint.m_Registered = false;
    if (Impl::JointEntry* entry = m_Impl->FindJoint(_Joint))
    {
        m_Impl->DropConstraint(*entry);
        std::erase_if(m_Impl->m_Joints, [&](const Impl::JointEntry& _Entry) { return _Entry.m_Joint == &_Joint; });
    }
}

void PhysicsWorld::Rebuild(CharacterJoint& _Joint)
{
    if (Impl::JointEntry* entry = m_Impl->FindJoint(_Joint))
        m_Impl->DropConstraint(*entry);
}

void PhysicsWorld::Refresh(Rigidbody& _Body)
{
    if (Proxy* proxy = _Body.m_Proxy)
        m_Impl->ApplySettings(*proxy);
}

// [SECTION] Queries and settings

glm::vec3 PhysicsWorld::Gravity() const { return m_Impl->m_Gravity; }

void PhysicsWorld::SetGravity(const glm::vec3& _Gravity)
{
    m_Impl->SetGravity(_Gravity);
}

void PhysicsWorld::IgnoreLayerCollision(int _A, int _B, bool _Ignore)
{
    if (!InRange(_A) || !InRange(_B))
    {
        Log::Warning("Physics: no layer pair " + std::to_string(_A) + ", " + std::to_string(_B) + " (layers are 0 to 31)");
        return;
    }
    if (_Ignore)
    {
        m_Impl->m_LayerMasks[_A] &= ~(1u << _B);
        m_Impl->m_LayerMasks[_B] &= ~(1u << _A);
    }
    else
    {
        m_Impl->m_LayerMasks[_A] |= 1u << _B;
        m_Impl->m_LayerMasks[_B] |= 1u << _A;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int _A, int _B) const { return !m_Impl->LayersMeet(_A, _B); }

void PhysicsWorld::IgnoreCollision(const Collider& _A, const Collider& _B, bool _Ignore)
{
    std::vector<PairKey>& ignored = m_Impl->m_IgnoredPairs;
    const PairKey key = MakeKey(_A, _B);
    auto it = std::lower_bound(ignored.begin(), ignored.end(), key);
    const bool present = it != ignored.end() && *it == key;
    if (_Ignore && !present)
        ignored.insert(it, key);
    else if (!_Ignore && present)
        ignored.erase(it);
}

bool PhysicsWorld::Raycast(const glm::vec3& _Origin, const glm::vec3& _Direction, RaycastHit& _Hit, float _MaxDistance, uint32_t _LayerMask,
                           bool _QueryTriggers)
{
    const float length = glm::length(_Direction);
    if (length <= 1.0e-5f || !(_MaxDistance > 0.0f))
        return false;
    m_Impl->FlushDirty();
    m_Impl->WakeAll();
    const glm::vec3 to = _Origin + _Direction / length * _MaxDistance;

    struct Callback final : btCollisionWorld::ClosestRayResultCallback
    {
        Callback(const btVector3& _From, const btVector3& _To) : ClosestRayResultCallback(_From, _To) {}
        bool needsCollision(btBroadphaseProxy* _Proxy) const override
        {
            const Proxy* proxy = ProxyOf(static_cast<btCollisionObject*>(_Proxy->m_clientObject));
            if (!proxy || !proxy->m_Collider || (proxy->m_Kind == ProxyKind::Trigger && !m_QueryTriggers))
                return false;
            const int layer = proxy->m_GameObject->Layer();
            return !InRange(layer) || ((m_LayerMask >> layer) & 1u);
        }
        uint32_t m_LayerMask = Physics::c_AllLayers;
        bool m_QueryTriggers = false;
    };
    Callback callback(ToBullet(_Origin), ToBullet(to));
    callback.m_LayerMask = _LayerMask;
    callback.m_QueryTriggers = _QueryTriggers;
    // One callback through both worlds: it keeps the closest hit, and the second world only reports
    // hits nearer than that.
    m_Impl->m_Play.m_World.rayTest(ToBullet(_Origin), ToBullet(to), callback);
    if (m_Impl->m_ShowSimulated)
        m_Impl->m_Show.m_World.rayTest(ToBullet(_Origin), ToBullet(to), callback);
    if (!callback.hasHit())
        return false;
    const Proxy& proxy = *ProxyOf(callback.m_collisionObject);
    _Hit.m_Collider = proxy.m_Collider;
    _Hit.m_Rigidbody = proxy.m_Collider->AttachedRigidbody();
    _Hit.m_Point = FromBullet(callback.m_hitPointWorld);
    _Hit.m_Normal = glm::normalize(FromBullet(callback.m_hitNormalWorld));
    _Hit.m_Distance = callback.m_closestHitFraction * _MaxDistance;
    return true;
}

void PhysicsWorld::SetShowLayer(int _Layer, bool _ForShow)
{
    if (!InRange(_Layer))
    {
        Log::Warning("Physics: no layer " + std::to_string(_Layer) + " (layers are 0 to 31)");
        return;
    }
    if (_ForShow)
        m_Impl->m_ShowLayers |= 1u << _Layer;
    else
        m_Impl->m_ShowLayers &= ~(1u << _Layer);
}

bool PhysicsWorld::IsShowLayer(int _Layer) const { return m_Impl->IsShowLayer(_Layer); }

void PhysicsWorld::SetShowSimulated(bool _Simulated) { m_Impl->m_ShowSimulated = _Simulated; }

bool PhysicsWorld::ShowSimulated() const { return m_Impl->m_ShowSimulated; }

int PhysicsWorld::ObjectCount() const { return static_cast<int>(m_Impl->m_Proxies.size()); }

int PhysicsWorld::TouchingPairCount() const { return static_cast<int>(m_Impl->m_Touching.size()); }

int PhysicsWorld::ActiveJointCount() const
{
    return static_cast<int>(std::count_if(m_Impl->m_Joints.begin(), m_Impl->m_Joints.end(),
                                          [](const Impl::JointEntry& _Entry) { return _Entry.m_Constraint != nullptr; }));
}
} // namespace Sidestep
