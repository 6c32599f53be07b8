#pragma once

#include "engine/physics/physics.h"

namespace holeshot {

/// A wheel of the body above it: a ray with a spring, a damper and spin. It stands on scenery, never on other bodies.
///
/// The spring is preloaded with the wheel's share of the body's weight, so the wheel rests `restLength` below its
/// mount whatever the mass and the stiffness.
class WheelCollider final : public Component {
public:
    bool IsGrounded() const { return ground.has_value(); }
    /// What it stood on in the last step.
    const std::optional<Hit>& GroundHit() const { return ground; }
    /// The hub's position, and its rotation with the spin.
    Pose WorldPose() const;
    /// Negative when it turns backwards.
    float Rpm() const;

    /// The mount, from which the wheel hangs, in the object's space.
    Vec3 center{0};
    float radius = 0.3f;
    float mass = 20;

    float restLength = 0.3f;
    /// How far below the mount it can droop.
    float suspensionDistance = 0.4f;
    float spring = 55000;
    float damper = 3500;

    /// The most force that the tire passes to the road, as a multiple of its load.
    float forwardFriction = 1;
    float sidewaysFriction = 1;
    /// Torque beyond the tire's grip spins the tread at most this much faster than the road goes by.
    float maxSlipSpeed = 10;
    /// A brake torque that is always on.
    float rollingResistance = 0;

    /// Both stay as they are set. An infinite brake torque locks the wheel.
    float motorTorque = 0;
    float brakeTorque = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    Vec3 Mount() const;
    /// Finds the ground and turns the wheel. Returns the ground's force on a body of which it carries `sprungMass`.
    Vec3 Roll(const RigidBody& body, float sprungMass, float step);
    float SpringForce(float sprungMass, float riseSpeed, float step) const;
    float Turn(float roadSpeed, float sprungMass, float grip, float step);

    std::optional<Hit> ground;
    std::optional<float> length;
    /// How fast the tread moves around the hub.
    float treadSpeed = 0;
    float degrees = 0;
};

}  // namespace holeshot
