/*
 * Holds a cruiser's engine settings and live figures as public component data, with no methods
 * here to compute them, and adds a bare component type beside it.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "vehicle/physics/drivetrain_math.h"

namespace holeshot {

/// The engine figures and pedals of a highway police cruiser.
struct EnginePhys_HighwayNPC final : Component, DrivetrainConstants {
    static constexpr float TIRE_DIAMATER_PI = 54;

    AnimationCurve hpCurve;
    float horsepower = 500;
    float idleRPM = 500;
    float maxRPM = 6000;
    float currentHorsepower = 0;
    float availableTorque = 0;
    float engineTorque = 0;
    float wheelTorque = 0;
    bool isChangingGear = false;
    int currentGear = 0;
    // Starts empty although currentGear starts at 0, so it needs filling before the gear can index
    // it.
    std::vector<float> gearRatios;
    float finalDrive = 0;
    int shiftSpeed = 200;
    float currentGearMultFinalDrive = 0;
    float currentGearTopSpeed = 0;
    float throttleInput = 0;
    float brakeInput = 0;
};

struct EnginePhys_Simulated final : Component {};

}  // namespace holeshot
