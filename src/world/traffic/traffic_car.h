#pragma once

#include "engine/gfx/renderer.h"
#include "engine/physics/physics.h"
#include "engine/tasks/task.h"

namespace holeshot {

/// Trigger volumes on its own object that close the lanes to one side.
struct RoadLaneTriggers final : Component {
    Ref<BoxCollider> rightLanesBlockedCollider, leftLanesBlockedCollider, bothLanesBlockedCollider;
};

/// The x around which traffic lives: the object's, or 0 without one.
float CentreX(const Object* centre);

/// Puts a car that is more than `reach` from the centre at the other end, and says whether it did.
bool WrapAround(Object& car, const Object* centre, float reach);

/// Drives itself along its right, which is world +x. Its left is +z, and lanes are listed from left to right.
class TrafficCar : public Component {
public:
    void ScanAheadBoxCast();
    void ControlLights();
    void Drive();
    void LaneControl();
    void FindClearLane();
    void Horn();

    Ref<RigidBody> rb;
    /// Its material has the hue and the lights.
    Ref<Renderer> rend;
    std::vector<float> lanes;
    int currentLane = 0;
    float targetLaneZ = 0;
    Ref<Object> centre;
    /// It wraps this far from the centre.
    float roadLength = 500;
    float carLength = 0;
    float RPM = 500;
    float MaxRPM = 2500;
    float speedLimitMax = 20;
    float speedLimitCurrent = 0;
    float currentSpeed = 0;
    float lastSpeed = 0;
    /// Both from 0 to 100.
    float baseAggression = 0;
    float currentAggression = 0;
    bool blinkersOn = false;
    /// The signal's routine is running.
    bool blinkersFlag = false;
    bool lightsOn = false;
    bool braking = false;
    bool honking = false;
    bool hasAirBrake = false;
    bool releasedAirBrake = false;
    bool airBrakeFlag = true;
    /// Whether it may look for a clearer lane: set by its kind of vehicle, and never changed.
    bool laneChangeCooldown = false;
    /// True when the horn may sound again.
    bool hornCooldown = true;
    float brakeDuration = 0;
    /// The body's drag while it brakes.
    float brakeForce = 1;
    bool rightLaneBlocked = false;
    bool leftLaneBlocked = false;

protected:
    void OnStart() override;
    void OnFrame() override;
    /// Driving goes by the step, so that its pace does not follow the frame rate.
    void OnPhysicsStep() override {
        Drive();
        LaneControl();
    }
    void OnTriggerEnter(Collider& other) override { BlockLanes(other, true); }
    void OnTriggerExit(Collider& other) override { BlockLanes(other, false); }

private:
    std::optional<Hit> Probe(Vec3 from, Vec3 halfExtents, Vec3 direction, float distance, uint32_t layers) const;
    void Brake();
    void Accelerate();
    void BlockLanes(const Collider& trigger, bool blocked);
    Task<> Honk();
    Task<> Blink();
    Task<> Teleport();
};

}  // namespace holeshot
