/*
 * Moves a body to the finish by working out afresh, at each physics step, the steady acceleration
 * that would cover the remaining distance in the remaining time. The start hook has to come first,
 * since it finds the body and records the position that a reset returns to. Crossing the finish
 * stops the pushing until a reset.
 */
#include "vehicle/physics/engine_phys_drag_racer.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace holeshot {
namespace {

// Solves distance = a * t * t / 2 for a: 100 units in 10 s need 2. With no time left it gives the
// cap.
float AccelerationNeeded(float distance, float seconds, float most) {
    if (distance <= 0) return 0;
    return seconds > 0 ? Clamp(2 * distance / (seconds * seconds), 0, most) : most;
}

}  // namespace

void EnginePhys_DragRacer::ResetRace() {
    hasStarted = hasFinished = false;
    raceTime = 0;
    if (!carRigidbody) return;
    carRigidbody->velocity = carRigidbody->angularVelocity = Vec3(0);
    GetObject().SetPosition(startingPosition);
}

void EnginePhys_DragRacer::SetTimeScale(int multiplier) { GetClock().timeScale = static_cast<float>(multiplier); }

void EnginePhys_DragRacer::OnStart() {
    carRigidbody = GetObject().Get<RigidBody>();
    carRigidbody->AddImpulse(GetObject().Forward() * initialForce);
    startingPosition = GetObject().Position();
}

void EnginePhys_DragRacer::OnPhysicsStep() {
    if (hasFinished) return;
    const float now = GetScene().TimeSinceLoad();
    if (!std::exchange(hasStarted, true)) startTime = now;

    const float distance = distanceToFinish - GetObject().Position().x;
    const float acceleration = AccelerationNeeded(distance, targetTime - now, maxAcceleration);
    carRigidbody->AddForce(GetObject().Forward() * mass * acceleration);
    if (distance > 0) return;
    raceTime = now - startTime;
    Log("Car has finished the race in {:.2f} seconds!", raceTime);
    hasFinished = true;
}

}  // namespace holeshot
