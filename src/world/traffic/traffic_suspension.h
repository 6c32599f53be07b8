#pragma once

#include "world/traffic/traffic_car.h"

namespace holeshot {

/// One wheel of the traffic car above it: a ray and a spring.
class TrafficSuspension : public Component {
public:
    void UpdateSuspension();

    Ref<TrafficCar> controller;
    Ref<RigidBody> rb;
    /// Where the ray starts and the spring pushes.
    Ref<Object> axleTransform;
    /// The axle follows the ground, and the wheel turns on it.
    Ref<Object> axle, wheel;
    float axleOffset = 0.5f;
    float tirePressure = 0.15f;
    float suspensionRestDist = 1;
    float suspensionRestDistAdjusted = 0;
    float springStrength = 1000;
    float springDamper = 0.5f;
    /// The spring's compression, speed and push.
    float offset = 0;
    float vel = 0;
    float force = 0;
    float forceLimit = 1000;
    /// From 0 to 1, which it reaches when the spring is compressed by the margin.
    float surfaceContact = 0;
    float surfaceContactMargin = 0.05f;
    float wheelSizeMult = 1;
    /// Degrees between the ground's normal and the axle's up.
    float angle = 0;
    float lastPos = 0;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override { UpdateSuspension(); }
};

}  // namespace holeshot
