/*
 * Keeps shadows on the ground by casting a ray straight down, in one component at each frame and
 * in the other at each physics step. Both leave the shadow as it was when the ray hits nothing.
 */
#include "vehicle/rendering/car_shadows.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace holeshot {
namespace {

constexpr float kLongestDrop = 100;

}  // namespace

void ShadowTracker::OnFrame() {
    const auto hit = GetEngine().GetPhysics().Raycast(carRigidbody->GetObject().Position(), -kUp, kLongestDrop);
    if (!hit || hit->collider->GetObject().tag != "Road") return;
    shadow->SetPosition(hit->point + Vec3(0, shadowHeight, shadowZ));
    shadow->SetRotation(FromToRotation(kUp, hit->normal));
}

void CarShadowControl::OnPhysicsStep() {
    constexpr float kLift = 0.05f;
    // The step is still to come, and at speed it carries the car most of a unit.
    const RigidBody* body = RigidBody::Above(GetObject());
    // At 50 units a second and a step of 0.02 seconds, the ray starts 1 unit ahead. Without a body
    // it starts at the object itself.
    const Vec3 position = GetObject().Position() + (body ? body->velocity * PhysicsStep() : Vec3(0));
    const auto hit = GetEngine().GetPhysics().Raycast(position, -kUp, kLongestDrop, {.layers = terrainMask});
    if (!hit) return;
    // The hit is in world space but is set as a local position, and the two agree only while the
    // parent adds no offset, turn or scale.
    shadow->SetLocalPosition(hit->point + kUp * kLift);
    // The quarter turn applies first, then the tilt that follows the slope.
    shadow->SetRotation(FromToRotation(kUp, hit->normal) * AngleAxis(90, kRight));
}

}  // namespace holeshot
