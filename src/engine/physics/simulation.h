#pragma once

#include <btBulletDynamicsCommon.h>
#include <unordered_map>

#include "engine/physics/rigid_body.h"

// For this folder's own sources: game code never sees the physics library.

namespace holeshot {

/// Bullet's world. The components own the state: each step copies it in, lets Bullet collide and integrate, and
/// copies it back, so no setter has to keep the two sides in line.
class Simulation {
public:
    Simulation();
    ~Simulation();

    void PlaceScenery(const Collider& collider);
    void PlaceBody(const RigidBody& body, const std::vector<Collider*>& colliders, float step);
    void Advance(float step);
    void ReadBack(RigidBody& body) const;
    /// Harmless for a component that was never placed.
    void Forget(const Component& component);

private:
    struct Twin;

    /// The component's counterpart in the world, made anew when its shape or its kind has changed.
    Twin& TwinOf(const Component& component, const std::vector<OrientedBox>& boxes, int flags,
                 const btTransform& transform);

    /// Bullet's pools start with room for 4096 contacts, 4 MB written through at once; a scene here touches a few
    /// dozen, and one past the pool is allocated on its own.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo sizes;
        sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
        sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return sizes;
    }

    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::unordered_map<const Component*, std::unique_ptr<Twin>> twins;
};

}  // namespace holeshot
