#pragma once

#include "engine/base/curve.h"

// Speeds are in miles an hour, revs in revolutions a minute and torques in pound-feet.

namespace holeshot {

inline constexpr float kMphPerUnitSpeed = 2.237f;

/// What the engine models share.
struct DrivetrainConstants {
    /// Turns pound-feet into the rigid body's units.
    static constexpr float NEWTON_TO_LB = 1.3558179f;
    static constexpr float MILE_TO_INCH = 63360;
    /// Holds a car that may not move.
    static constexpr float MAX_BRAKE_TORQUE = 5000;
};

namespace EnginePhys_Gearing {

/// The road speed at those revs, on a tire of that circumference in inches. 0 without a gear.
float GetTargetSpeed(float maxRPM, float currentGearMultFinalDrive, float tireDiamaterPI);
float CurrentGearTopSpeed(float maxRPM, float currentGearMultFinalDrive, float tireDiamaterPI);
/// The other way round: the revs at that road speed.
float RevsAtSpeed(float speedMPH, float currentGearMultFinalDrive, float tireDiamaterPI);

}  // namespace EnginePhys_Gearing

namespace EnginePhys_Heat {

float GenerateBrakeHeat(float currentSpeed, float frameTime);
float GenerateExhaustHeat(float currentRPM, float frameTime);

}  // namespace EnginePhys_Heat

/// Where the revs lie between a standing engine and the limiter; 0 for an engine that cannot turn.
float RevFraction(float rpm, float maxRPM);
float CalculateCurveHP(const AnimationCurve& hpCurve, float currentRPM, float maxRPM);
/// 0 for a standing engine.
float TorqueAt(float horsepower, float rpm);
/// From 0 while the engine keeps up with its target, to 1.
float TractionLoss(float currentRPM, float optimalRpm);

// The pushes are given for a whole second: the caller scales them by the 0.02 s step that they were tuned to.

float CoastingPush(float throttle, float speedMPH);
float BrakePush(float speedMPH);
/// Brings the nose back down once it has risen by more than a few degrees.
float WheeliePush(float pitchDegrees);

float MotorTorque(float currentRPM, float maxRPM);
float BrakeTorque(float speedMPH);
/// Locks the wheels of a parked car, unless they are still spinning from a burnout.
float StandstillBrakeTorque(float burnoutStrength);
/// How fast a wheel's picture turns. It stops at a crawl, beyond which the blur shows the speed.
float WheelSpinRate(float wheelRpm);

/// How the two particle systems of the exhaust flame look. Lives are in seconds.
struct FlameLook {
    float coreAlpha = 0;
    float bodyAlpha = 0;
    float coreLife = 0;
    float bodyLife = 0;
};

/// `heat` is the share of the revs, scaled by the backfire setting. What no rule changes stays as in `look`.
FlameLook NextFlameLook(FlameLook look, float heat, float throttle, bool isChangingGear);

}  // namespace holeshot
