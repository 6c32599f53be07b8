#pragma once

#include "stores/cars/car_parts.h"

namespace holeshot {

/// The single stats. A part that is null adds nothing.
struct VehicleStatMath {
    /// Without boost, and without the drivetrain.
    static int GetPower(const VehicleObject& model, const PerformanceParts& parts);
    static int GetRPM(const VehicleObject& model, const EngineObject* engine, const BoltOnObject* ecu);
    static int GetGrip(int baseGrip, const BoltOnObject* compound, const BoltOnObject* caliper,
                       const BoltOnObject* disk, const BoltOnObject* springs);
    static int GetShiftSpeed(int baseShiftSpeed, const BoltOnObject* clutch);
    static int GetWeight(float baseWeight, const BoltOnObject* weightKit);
    /// The tune trades the nitrous's duration for its power.
    static void GetNosValues(float nosTune, float& powerMod, float& durationMod);
    static int GetTopSpeed() { return 0; }
};

/// `boostPercent` more than `power`.
float Boosted(int power, int boostPercent);

struct EnginePhys_StatCalc {
    static int CalculateCarRating(int power, int boostPower, int grip, int weight, int shift);
};

/// A model's rating as it leaves the showroom.
int StockRating(const VehicleObject& model);
/// From "D" up to "X".
const char* TierLetter(int rating);

/// Another way to add up a car, which counts the drivetrain and a second induction part.
struct PerformanceMathHandler {
    static bool CalculateVehicleCurves(const VehicleObject& model, const PerformanceParts& parts, int engineID,
                                       AnimationCurve& hpCurve, AnimationCurve& boostCurveA,
                                       AnimationCurve& boostCurveB);
    static int CalculateVehiclePower(const VehicleObject& model, const PerformanceParts& parts, int engineID);
    static int CalculateVehicleStatPower(const VehicleObject& model, const PerformanceParts& parts);
};

}  // namespace holeshot
