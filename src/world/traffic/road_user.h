#pragma once

#include "engine/physics/rigid_body.h"

namespace holeshot {

/// Keeps a crash a bump: the car stays on its wheels, near the ground and out of the barriers.
class CrashGuard : public Component {
public:
    explicit CrashGuard(RigidBody& rb) : rb(rb) {}

protected:
    void OnPhysicsStep() override;

private:
    Ref<RigidBody> rb;
};

/// For a computer's car that is not lane traffic: steers it to its lane, and keeps it around the player.
class RoadUser : public Component {
public:
    float laneZ = 0;
    Ref<Object> centre;
    /// This far from the centre it comes back at the other end, or is gone for good.
    float reach = 500;
    bool comesBack = true;

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;
};

}  // namespace holeshot
