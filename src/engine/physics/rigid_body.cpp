/*
 * Gathers force and torque about the centre of mass for the next step, while an impulse changes
 * the velocity at once. OnEnable and OnDisable enter the body with Physics and take it out.
 * PartBox and WorldCenterOfMass both leave `centerOfMass` unscaled, so shape and pose match.
 */
#include "engine/physics/rigid_body.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace holeshot {

RigidBody* RigidBody::Above(const Object& object) {
    RigidBody* body = object.GetInParents<RigidBody>();
    return body && body->IsRunning() ? body : nullptr;
}

void RigidBody::AddForceAtPosition(Vec3 added, Vec3 position) {
    force += added;
    // A force of 10 upwards, 2 along x from the centre, gives a torque of 20 about z.
    torque += glm::cross(position - WorldCenterOfMass(), added);
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!isKinematic) velocity += impulse / Mass();
}

Vec3 RigidBody::PointVelocity(Vec3 point) const {
    return velocity + glm::cross(angularVelocity, point - WorldCenterOfMass());
}

Vec3 RigidBody::WorldCenterOfMass() const {
    const Pose pose = GetObject().WorldPose();
    return pose.position + pose.rotation * centerOfMass;
}

float RigidBody::Mass() const {
    constexpr float kLeastMass = 0.001f;
    return std::max(mass, kLeastMass);
}

void RigidBody::OnEnable() {
    // Drops what was added while the body was off.
    force = torque = Vec3(0);
    GetEngine().GetPhysics().Add(*this);
}

void RigidBody::OnDisable() { GetEngine().GetPhysics().Remove(*this); }

OrientedBox RigidBody::PartBox(const Collider& collider) const {
    // From local poses alone, so that it comes out the same to the last bit wherever the body is.
    Pose pose;
    // Ends only at the body's own object, so the collider must be on or below it.
    for (const Object* link = &collider.GetObject(); link != &GetObject(); link = link->Parent()) {
        pose = link->LocalPose() * pose;
    }
    return collider.BoxAt(Pose{.position = -centerOfMass, .scale = GetObject().WorldPose().scale} * pose);
}

}  // namespace holeshot
