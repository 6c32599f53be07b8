#pragma once

#include "engine/physics/collider.h"

namespace holeshot {

inline const Vec3 kGravity{0, -9.81f, 0};

/// A choice among the world's axes.
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;
};

inline constexpr Axes kAllAxes{true, true, true};

/// Lets physics move its object, with the colliders on and below it as its shape.
/// To put it somewhere else, move the object: the body follows and keeps its velocity.
class RigidBody final : public Component {
public:
    /// The running body on that object or the nearest above it, or null.
    static RigidBody* Above(const Object& object);

    /// Forces are in world space and act for the next step only.
    void AddForce(Vec3 added) { force += added; }
    void AddForceAtPosition(Vec3 added, Vec3 position);
    /// Changes the velocity at once.
    void AddImpulse(Vec3 impulse);
    /// The sum of the forces added since the last step.
    Vec3 PendingForce() const { return force; }

    float Speed() const { return glm::length(velocity); }
    Vec3 PointVelocity(Vec3 point) const;
    Vec3 WorldCenterOfMass() const;
    /// Never zero, whatever `mass` was set to.
    float Mass() const;

    float mass = 1;
    /// Each step scales the velocity by max(0, 1 - drag x step).
    float drag = 0;
    float angularDrag = 0.05f;
    Vec3 velocity{0};
    /// In radians a second, about the world's axes.
    Vec3 angularVelocity{0};
    /// From the object's origin, along its own axes.
    Vec3 centerOfMass{0};
    bool useGravity = true;
    /// A kinematic body goes only where its object is put, and pushes others aside.
    bool isKinematic = false;
    /// Locks bind physics alone: the object can still be moved and turned by hand.
    Axes positionLocks;
    Axes rotationLocks;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class Simulation;

    /// The box of a collider below it, measured from the centre of mass along the body's axes.
    OrientedBox PartBox(const Collider& collider) const;

    Vec3 force{0};
    Vec3 torque{0};
};

}  // namespace holeshot
