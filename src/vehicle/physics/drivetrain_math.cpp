/*
 * Works out speeds, revs, heat, pushes and torques from the numbers passed in, and keeps no state
 * between calls. The flame look is carried from frame to frame by the caller, who passes the
 * previous one back in.
 */
#include "vehicle/physics/drivetrain_math.h"

namespace holeshot {

float EnginePhys_Gearing::GetTargetSpeed(float maxRPM, float currentGearMultFinalDrive, float tireDiamaterPI) {
    if (currentGearMultFinalDrive == 0) return 0;
    return maxRPM * 60 / currentGearMultFinalDrive * tireDiamaterPI / DrivetrainConstants::MILE_TO_INCH;
}

float EnginePhys_Gearing::CurrentGearTopSpeed(float maxRPM, float currentGearMultFinalDrive, float tireDiamaterPI) {
    return GetTargetSpeed(maxRPM, currentGearMultFinalDrive, tireDiamaterPI);
}

// At 60 mph, a combined ratio of 3.5 and a circumference of 66, 63360 inches a minute make 3360
// revs.
float EnginePhys_Gearing::RevsAtSpeed(float speedMPH, float currentGearMultFinalDrive, float tireDiamaterPI) {
    return speedMPH * DrivetrainConstants::MILE_TO_INCH / 60 * currentGearMultFinalDrive / tireDiamaterPI;
}

// A whole second at 100 mph adds 1; the sum is left to the caller.
float EnginePhys_Heat::GenerateBrakeHeat(float currentSpeed, float frameTime) {
    constexpr int heatMaxSpeed = 100;
    return frameTime * currentSpeed / heatMaxSpeed;
}

float EnginePhys_Heat::GenerateExhaustHeat(float currentRPM, float frameTime) {
    constexpr int heatMaxRPM = 10000;
    return frameTime * currentRPM / heatMaxRPM;
}

float RevFraction(float rpm, float maxRPM) { return maxRPM > 0 ? rpm / maxRPM : 0; }

float CalculateCurveHP(const AnimationCurve& hpCurve, float currentRPM, float maxRPM) {
    return hpCurve.Evaluate(RevFraction(currentRPM, maxRPM));
}

float TorqueAt(float horsepower, float rpm) {
    constexpr float kRpmWhereTorqueEqualsPower = 5252;
    return rpm > 0 ? horsepower * kRpmWhereTorqueEqualsPower / rpm : 0;
}

// At 3000 revs of a wanted 4000 the loss is 0.25; revs above the target count as no loss.
float TractionLoss(float currentRPM, float optimalRpm) {
    return optimalRpm == 0 ? 0 : 1 - Clamp01(currentRPM / optimalRpm);
}

float CoastingPush(float throttle, float speedMPH) { return (1 - throttle) * (speedMPH * 1000 + 2000); }

// The floor of 45000 equals 9 * 5000, so the push does not jump at 9 mph; from 40 mph it stays at
// 200000.
float BrakePush(float speedMPH) { return speedMPH < 9 ? 45000 : std::min(speedMPH, 40.0f) * 5000; }

float WheeliePush(float pitchDegrees) { return pitchDegrees > 5 ? Truncate(pitchDegrees * 5000) : 0; }

float MotorTorque(float currentRPM, float maxRPM) { return currentRPM < 0 ? 0 : std::min(currentRPM, maxRPM) * 0.2f; }

// The added 1 avoids dividing by zero at a standstill. The result is 100 up to 49 mph and 50 at
// 99.
float BrakeTorque(float speedMPH) { return Clamp(5000 / (speedMPH + 1), 5, 100); }

float StandstillBrakeTorque(float burnoutStrength) {
    return burnoutStrength < 0.15f ? kInfinity : std::abs(burnoutStrength * 100 + 5);
}

float WheelSpinRate(float wheelRpm) { return Clamp(wheelRpm, 0, 30) / 60 * 180; }

// Later rules override earlier ones. At full throttle and a heat of 0.9 both alphas are first
// cleared, then the core comes back at 0.9 for 0.13 s while the body stays dark; a gear change
// would lengthen the core's life to 0.2 s.
FlameLook NextFlameLook(FlameLook look, float heat, float throttle, bool isChangingGear) {
    const float glow = Clamp01(heat);
    if (throttle < 0.5f) {
        look = {glow * 0.5f - 0.3f, glow - 0.5f, 0.6f, 0.3f};
    } else if (heat > 0.95f) {
        look = {glow - 0.25f, glow - 1.0f / 6, Clamp(1 - heat + 0.2f, 0.05f, 0.5f), 0.1f};
    } else {
        look.coreAlpha = look.bodyAlpha = 0;
    }
    if (heat >= 0.85f) look = {glow, look.bodyAlpha, 0.13f, look.bodyLife};
    if (isChangingGear) look = {glow, look.bodyAlpha, 0.2f, 0.1f};
    return look;
}

}  // namespace holeshot
