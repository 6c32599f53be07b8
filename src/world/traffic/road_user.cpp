/*
 * Keeps cars in order on the road: CrashGuard limits what a knock does to a body, and RoadUser
 * slides a car to its lane and deals with one that strays from the centre.
 */
#include "world/traffic/road_user.h"

#include "world/traffic/traffic_car.h"

namespace holeshot {

void CrashGuard::OnPhysicsStep() {
    constexpr float kMostPitch = 8, kFastestRise = 1.5f;
    // Cars steer by moving their objects, so any sideways speed comes from a knock.
    rb->velocity.z = 0;
    rb->velocity.y = std::min(rb->velocity.y, kFastestRise);

    Object& car = GetObject();
    const Vec3 up = car.Up();
    const float pitch = Degrees(std::atan2(-up.x, up.y));
    // What is beyond the limit: 12 degrees leaves 4 and -12 leaves -4, and turning back by that
    // much puts the car at the limit again.
    const float excess = pitch - Clamp(pitch, -kMostPitch, kMostPitch);
    if (excess == 0) return;
    car.SetRotation(AngleAxis(-excess, kForward) * car.Rotation());
    // Spin that already brings the car back towards level is kept.
    if (rb->angularVelocity.z * excess > 0) rb->angularVelocity.z = 0;
}

void RoadUser::OnPhysicsStep() {
    constexpr float kSidewaysSpeed = 5;
    const Vec3 position = GetObject().Position();
    GetObject().SetPosition({position.x, position.y, MoveTowards(position.z, laneZ, kSidewaysSpeed * PhysicsStep())});
}

void RoadUser::OnFrame() {
    if (WrapAround(GetObject(), centre, reach) && !comesBack) GetObject().Destroy();
}

}  // namespace holeshot
