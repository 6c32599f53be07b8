#include "world/police/police_patrol.h"

namespace holeshot {

float CruiserAcceleration(const EnginePhys_HighwayNPC& engine, float speed) {
    // At 500 horsepower the air holds it at 30 units a second.
    constexpr float kPushPerHorsepower = 0.009f, kAirResistance = 0.005f;
    // It sees only 20 units ahead, and stays on the throttle while it brakes.
    constexpr float kBraking = 30, kBrakeFadesBelow = 2;
    return engine.throttleInput * engine.horsepower * kPushPerHorsepower - kAirResistance * speed * std::abs(speed) -
           engine.brakeInput * kBraking * Clamp(speed / kBrakeFadesBelow, -1, 1);
}

void PolicePatrol::OnStart() {
    // Gets the silent first toggle out of the way.
    brain->ToggleHorn();
    Watch();
}

void PolicePatrol::OnPhysicsStep() {
    RigidBody& body = *brain->rb;
    body.AddForce(kRight * (body.Mass() * CruiserAcceleration(*brain->enginePhys, body.velocity.x)));
}

void PolicePatrol::OnLateFrame() {
    // The brain touches the pedals only while it sees a car, and would stay on the brake after that has turned off.
    brain->throttleInput = 1;
    brain->brakeInput = 0;
}

PolicePatrol::Sound PolicePatrol::ChooseSound() const {
    constexpr float kSightRange = 40, kEarshot = 150, kSpeeding = 31, kDawdling = 12, kStanding = 2;
    const float distance = glm::distance(player->GetObject().Position(), GetObject().Position());
    const bool isWailing = playing == &Police_Brain::ToggleSiren;
    if (distance > (isWailing ? kEarshot : kSightRange)) return nullptr;
    if (player->Speed() > kSpeeding) return &Police_Brain::ToggleSiren;
    if (brain->rb->Speed() < kStanding) return &Police_Brain::ToggleHorn;
    return player->Speed() < kDawdling ? &Police_Brain::ToggleWarning : nullptr;
}

Task<> PolicePatrol::Watch() {
    constexpr float kGlance = 0.5f;
    for (;;) {
        co_await Wait(kGlance);
        const Sound wanted = ChooseSound();
        if (wanted == playing) continue;
        // A glance of silence lies between two sounds, in which the first one runs out.
        (brain.Get()->*(playing ? playing : wanted))();
        playing = playing ? nullptr : wanted;
    }
}

}  // namespace holeshot
