#pragma once

#include "vehicle/physics/engine_phys_main.h"

namespace holeshot {

/// What a car rolls on: a body, its box, and the children "WheelColliderFront" and "WheelColliderRear".
struct RollingChassis {
    RigidBody& body;
    WheelCollider& front;
    WheelCollider& rear;
};

/// Turns the car to face down the road, along world +x, and gives it a chassis without an engine.
/// It can pitch but neither yaw nor roll, and no collision moves it out of its lane.
/// With the stock tune the wheel centres rest at the car's own y = 0.
RollingChassis BuildRollingChassis(Object& car);

/// A rolling chassis with an engine. The drag opponent's comes ready to race; any other waits for its figures.
EnginePhys_Main& BuildCarChassis(Object& car, UserType userType);

}  // namespace holeshot
