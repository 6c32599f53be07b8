#pragma once

#include "stores/catalogues.h"
#include "vehicle/physics/engine_phys_main.h"

namespace holeshot {

/// A car's performance parts, its tune, and the stats that follow from them.
struct CarPerformance : PerformanceParts {
    /// Takes the parts that the record names.
    void FitParts(const Vehicle& record, const Catalogues& catalogues);
    /// From the parts as they stand here, which may be a preview.
    void CalculateStats(const VehicleObject& model, const Vehicle& record);
    void ReadTune(const Vehicle& record);

    /// Everything but the mass and the nitrous.
    void FeedStats(EnginePhys_Main& engine, const VehicleObject& model) const;
    void FeedTune(EnginePhys_Main& engine, const std::vector<float>& gears) const;

    /// What grips when the record names no compound.
    const BoltOnObject* templateCompound = nullptr;

    AnimationCurve hpCurve, boostCurveA, boostCurveB;
    /// In miles an hour.
    int topSpeed = 0;
    int power = 0;
    int boostedPower = 0;
    /// In percent.
    int boostMultiplier = 0;
    int rpm = 0;
    int weight = 0;
    int grip = 0;
    /// In milliseconds.
    int shiftSpeed = 0;
    int rating = 0;

    float tunedTirePressure = 0;
    float tunedSuspension = 0;
    float tunedHeightFront = 0;
    float tunedHeightRear = 0;
    float tunedNitrous = 0;
    float tunedFinalDrive = 0;
    float tunedBalance = 0;
};

/// A greater height mounts the wheel higher in the body, and so lowers the car.
void TuneSuspension(WheelCollider& wheel, float height, float stiffness);

}  // namespace holeshot
