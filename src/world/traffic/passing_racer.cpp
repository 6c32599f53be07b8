/*
 * Drives a racer through traffic by probing its lane on every physics step. A hit may change the
 * lane, which `steering` then slides to, and the same hit sets the speed.
 */
#include "world/traffic/passing_racer.h"

#include "engine/engine.h"
#include "world/road/road_layers.h"

namespace holeshot {
namespace {

constexpr float kSight = 70;
/// From the car's origin: clear of its own nose, and far enough back to leave room for a car alongside.
constexpr float kNose = 2.6f, kMirror = -14;

}  // namespace

void PassingRacer::OnStart() {
    racer->Init();
    racer->ToggleLights();
}

void PassingRacer::OnPhysicsStep() {
    constexpr float kAcceleration = 5, kBraking = 22, kGap = 4, kClosingRate = 0.9f;
    const float z = GetObject().Position().z;
    const auto ahead = CarAhead(z, kNose);
    // Only once it has arrived in its lane, so that one change ends before the next begins.
    if (ahead && std::abs(z - lanes[lane]) < 0.1f) ChooseLane(ahead->distance);
    steering->laneZ = lanes[lane];

    float wanted = topSpeed;
    // Matches the car ahead at a gap of 4: behind one doing 20, a distance of 14 asks for 20 + 10
    // * 0.9 = 29, and a distance of 2 for 18.2.
    if (ahead) wanted = ahead->collider->AttachedBody()->velocity.x + (ahead->distance - kGap) * kClosingRate;
    RigidBody& body = *racer->enginePhys->rb;
    const float change = (Clamp(wanted, 0, topSpeed) - body.velocity.x) / PhysicsStep();
    body.AddForce(kRight * (body.Mass() * Clamp(change, -kBraking, kAcceleration)));
}

std::optional<Hit> PassingRacer::CarAhead(float z, float from) const {
    const OrientedBox probe{{GetObject().Position().x + from, 1, z}, {0.1f, 0.5f, 1.5f}};
    return GetEngine().GetPhysics().BoxCast(probe, kRight, kSight - from, {.layers = kOutlines});
}

void PassingRacer::ChooseLane(float room) {
    constexpr float kWorthIt = 12;
    for (const int next : {lane - 1, lane + 1}) {
        if (next < 0 || next >= std::ssize(lanes)) continue;
        const auto there = CarAhead(lanes[next], kMirror);
        // This probe starts behind the car, so `kMirror` is added back: with a room of 20, a hit
        // at 50 lies 36 ahead and beats 32, while one at 40 lies 26 ahead and does not. The first
        // neighbour to pass is taken.
        if (there && there->distance + kMirror < room + kWorthIt) continue;
        lane = next;
        return;
    }
}

}  // namespace holeshot
