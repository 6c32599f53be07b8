#pragma once

#include "engine/physics/wheel_collider.h"

namespace holeshot {

class WheelRenderer;

/// Pushes the body on its object towards a finish line, the harder the less of its time is left. It has no engine.
class EnginePhys_DragRacer final : public Component {
public:
    void ResetRace();
    void SetTimeScale(int multiplier);

    float mass = 1500;
    /// The world x of the finish.
    float distanceToFinish = 500;
    /// In seconds since the scene was loaded.
    float targetTime = 60;
    float maxAcceleration = 6;
    float initialForce = 2000;
    Ref<WheelCollider> frontWheelCollider, rearWheelCollider;
    Ref<WheelRenderer> frontWheelRenderer, rearWheelRenderer;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Ref<RigidBody> carRigidbody;
    bool hasStarted = false;
    bool hasFinished = false;
    float startTime = 0;
    float raceTime = 0;
    Vec3 startingPosition{0};
};

}  // namespace holeshot
