/*
 * Carries one wheel of a traffic car: UpdateSuspension finds the ground and pushes the body like a
 * damped spring, and OnFrame draws the wheel from the `offset` that it left. The parent must have
 * the RigidBody.
 */
#include "world/traffic/traffic_suspension.h"

#include "engine/engine.h"

namespace holeshot {

void TrafficSuspension::OnStart() {
    rb = GetObject().Parent()->Get<RigidBody>();
    controller = GetObject().Parent()->Get<TrafficCar>();
}

void TrafficSuspension::UpdateSuspension() {
    const float reach = suspensionRestDist * wheelSizeMult;
    axleTransform->SetLocalPosition({0, -reach, 0});
    const Vec3 position = axleTransform->Position(), up = axleTransform->Up();
    const auto ground = GetEngine().GetPhysics().Raycast(position, -up, reach, {.bodies = false});
    if (!ground) return;

    angle = AngleBetween(ground->normal, up);
    suspensionRestDistAdjusted = reach;
    // How far the spring is pressed in: with a reach of 0.5 and the ground at 0.4 it is 0.1. The
    // push fades in with it, up to `surfaceContactMargin`.
    offset = std::max(reach - ground->distance, 0.0f);
    vel = std::max(glm::dot(rb->PointVelocity(position), up), -1.0f);
    surfaceContact = InverseLerp(0, surfaceContactMargin, offset);
    force = Clamp(offset * springStrength - vel * springDamper, -forceLimit, forceLimit);
    rb->AddForceAtPosition(up * (surfaceContact * force), position);
}

void TrafficSuspension::OnFrame() {
    axleOffset = tirePressure * wheelSizeMult;
    lastPos = GetObject().LocalPosition().x;
    axle->SetLocalScale({wheelSizeMult, wheelSizeMult, axle->LocalScale().z});
    // Normalised, since rounding errors would add up over the frames.
    wheel->SetLocalRotation(glm::normalize(wheel->LocalRotation() * AngleAxis(-rb->velocity.x, kForward)));
    axle->SetLocalPosition(axleTransform->LocalPosition() + kUp * (offset - axleOffset));
}

}  // namespace holeshot
