/*
 * Mirrors each placed component as a twin, a Bullet body that lives in the world as long as its
 * entry in `twins`. A step places scenery and bodies first, then advances the world once, then
 * reads the dynamic bodies back. Placing overwrites a twin's pose and motion, so little carries
 * over inside Bullet. The map is keyed by address, so Forget must run before another component can
 * take that address.
 */
#include "engine/physics/simulation.h"

#include <deque>

#include "engine/physics/bullet_math.h"

namespace holeshot {
namespace {

constexpr int kDynamic = 0;
constexpr int kStatic = btCollisionObject::CF_STATIC_OBJECT;
constexpr int kKinematic = btCollisionObject::CF_KINEMATIC_OBJECT;

Vec3 Freedom(Axes locks) { return {!locks.x, !locks.y, !locks.z}; }

// Stops at zero, or a drag of 60 at a step of 0.02 would give -0.2 and reverse the motion.
float DragFactor(float drag, float step) { return std::max(0.0f, 1 - drag * step); }

/// The inertia of one unit of mass, spread evenly over the space that the boxes take up.
Vec3 UnitInertia(const std::vector<OrientedBox>& boxes) {
    // Bullet takes zero inertia to mean that a body cannot turn, so one without boxes gets 1.
    if (boxes.empty()) return Vec3(1);
    Bounds bounds = boxes.front().GetBounds();
    for (const OrientedBox& box : boxes) bounds = bounds.Join(box.GetBounds());
    const Vec3 squared = bounds.Size() * bounds.Size();
    // The solid box formula on the bounds around all boxes: 2 x 1 x 4 gives (17, 20, 5) / 12.
    return Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) / 12.0f;
}

}  // namespace

struct Simulation::Twin {
    Twin(btDynamicsWorld& world, const std::vector<OrientedBox>& boxes, int flags, const btTransform& transform)
        : world(world), boxes(boxes), flags(flags), unitInertia(UnitInertia(boxes)) {
        for (const OrientedBox& box : boxes) {
            compound.addChildShape(ToBullet(box.center, box.rotation), &shapes.emplace_back(ToBullet(box.halfExtents)));
        }
        if (!boxes.empty()) body.setCollisionShape(&compound);
        // Zero mass made the body static. The flags must replace that before addRigidBody, which
        // sorts bodies by them.
        body.setCollisionFlags(flags);
        body.setCenterOfMassTransform(transform);
        // Gravity comes in with the other forces.
        body.setFlags(BT_DISABLE_WORLD_GRAVITY);
        // A sleeping body would not be integrated, whatever velocity a step writes into it.
        body.forceActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
    }
    ~Twin() { world.removeRigidBody(&body); }

    btDynamicsWorld& world;
    const std::vector<OrientedBox> boxes;
    const int flags;
    const Vec3 unitInertia;
    // The compound keeps pointers to these, and a deque does not move its elements as it grows.
    std::deque<btBoxShape> shapes;
    btCompoundShape compound{false};
    btEmptyShape nothing;
    btRigidBody body{0, nullptr, &nothing};
};

Simulation::Simulation() = default;

Simulation::~Simulation() = default;

void Simulation::PlaceScenery(const Collider& collider) {
    const OrientedBox& box = collider.WorldBox();
    const btTransform transform = ToBullet(box.center, box.rotation);
    // The box is centred on zero and the pose goes into the transform, so moved scenery keeps its
    // twin and only resized scenery gets a new one.
    btRigidBody& twin = TwinOf(collider, {OrientedBox{.halfExtents = box.halfExtents}}, kStatic, transform).body;
    twin.setCenterOfMassTransform(transform);
    twin.setFriction(collider.friction);
}

void Simulation::PlaceBody(const RigidBody& body, const std::vector<Collider*>& colliders, float step) {
    std::vector<OrientedBox> boxes;
    float friction = 0;
    for (const Collider* collider : colliders) {
        if (collider->isTrigger) continue;
        boxes.push_back(body.PartBox(*collider));
        friction = std::max(friction, collider->friction);
    }
    const btTransform transform = ToBullet(body.WorldCenterOfMass(), body.GetObject().Rotation());
    Twin& twin = TwinOf(body, boxes, body.isKinematic ? kKinematic : kDynamic, transform);
    btRigidBody& moving = twin.body;
    moving.setFriction(friction);
    if (body.isKinematic) {
        // Leaves Bullet's interpolation transform at the last pose. Bullet derives a kinematic
        // body's velocity from the difference, and with it pushes others.
        moving.setWorldTransform(transform);
        return;
    }

    const Vec3 sliding = Freedom(body.positionLocks);
    const Vec3 turning = Freedom(body.rotationLocks);
    moving.setMassProps(body.Mass(), ToBullet(twin.unitInertia * body.Mass()));
    moving.setLinearFactor(ToBullet(sliding));
    moving.setAngularFactor(ToBullet(turning));
    moving.setLinearVelocity(ToBullet(body.velocity * sliding * DragFactor(body.drag, step)));
    moving.setAngularVelocity(ToBullet(body.angularVelocity * turning * DragFactor(body.angularDrag, step)));
    // Comes after the mass, because it also recomputes the world inertia from the new rotation.
    moving.setCenterOfMassTransform(transform);
    moving.applyCentralForce(ToBullet(body.force + (body.useGravity ? kGravity * body.Mass() : Vec3(0))));
    moving.applyTorque(ToBullet(body.torque));
}

void Simulation::Advance(float step) {
    // With zero, Bullet simulates exactly `step` instead of cutting it into its own fixed ticks.
    constexpr int kNoSubsteps = 0;
    world.stepSimulation(step, kNoSubsteps);
}

void Simulation::ReadBack(RigidBody& body) const {
    if (body.isKinematic) return;
    // Throws if PlaceBody never ran for this dynamic body.
    const btRigidBody& moved = twins.at(&body)->body;
    Object& object = body.GetObject();
    const Quat rotation = glm::normalize(FromBullet(moved.getOrientation()));
    const Vec3 position = FromBullet(moved.getCenterOfMassPosition()) - rotation * body.centerOfMass;
    // Locked coordinates are kept to the last bit, or rounding would add up to a drift.
    const Axes locks = body.positionLocks;
    object.SetPosition(glm::mix(position, object.Position(), glm::bvec3(locks.x, locks.y, locks.z)));
    object.SetRotation(rotation);
    body.velocity = FromBullet(moved.getLinearVelocity()) * Freedom(locks);
    body.angularVelocity = FromBullet(moved.getAngularVelocity()) * Freedom(body.rotationLocks);
}

void Simulation::Forget(const Component& component) { twins.erase(&component); }

Simulation::Twin& Simulation::TwinOf(const Component& component, const std::vector<OrientedBox>& boxes, int flags,
                                     const btTransform& transform) {
    std::unique_ptr<Twin>& twin = twins[&component];
    // The boxes are compared exactly, so rounding noise in them would rebuild the twin every step.
    if (!twin || twin->boxes != boxes || twin->flags != flags) {
        twin = std::make_unique<Twin>(world, boxes, flags, transform);
    }
    return *twin;
}

}  // namespace holeshot
