/*
 * Turns a car's record into parts, the parts into figures, and the figures into what the engine
 * model runs on. FitParts looks the parts up, CalculateStats reads them from the same object and
 * FeedStats copies the results out, so they run in that order; likewise ReadTune comes before
 * FeedTune. A part swapped in between reaches the engine only once the stats are calculated and
 * fed again.
 */
#include "vehicle/car_performance.h"

#include "vehicle/vehicle_stat_math.h"

namespace holeshot {
namespace {

/// The stats reckon with a larger tire than the engine model does.
constexpr float kStatsTireCircumference = 66;

// Reckons with the last gear and the stock rev limit. At 7000 rpm, a last ratio of 0.8 and a final
// drive of 3.5, 7000 * 60 / 2.8 * 66 / 63360 is 156.25, which gives 156.
int TopSpeed(const VehicleObject& model, const Vehicle& record) {
    if (record.GearRatios.empty()) return 0;
    return Truncate(EnginePhys_Gearing::GetTargetSpeed(
        static_cast<float>(model.stockMaxRPM), record.GearRatios.back() * record.FinalDrive, kStatsTireCircumference));
}

}  // namespace

void CarPerformance::FitParts(const Vehicle& record, const Catalogues& catalogues) {
    engineObject = catalogues.engines.FindItem(record.EngineID);
    inductionObject = catalogues.induction.FindItem(record.InductionID);
    inductionObjectSecondary = catalogues.induction.FindItem(record.InductionIDSecondary);
    for (const BoltOnFitting& fitting : kBoltOnFittings)
        this->*fitting.part = catalogues.boltOns.FindItem(record.*fitting.id);
    // Comes after the lookups, so that the template's compound steps in only where they leave
    // none.
    if (!compoundObject) compoundObject = templateCompound;
}

void CarPerformance::CalculateStats(const VehicleObject& model, const Vehicle& record) {
    power = VehicleStatMath::GetPower(model, *this);
    rpm = VehicleStatMath::GetRPM(model, engineObject, ecuObject);
    grip = VehicleStatMath::GetGrip(model.stockVehicleGrip, compoundObject, brakeCaliperObject, brakeDiskObject,
                                    springObject);
    topSpeed = TopSpeed(model, record);
    shiftSpeed = VehicleStatMath::GetShiftSpeed(model.stockShiftSpeed, clutchObject);
    weight = VehicleStatMath::GetWeight(static_cast<float>(model.stockVehicleWeight), weightObject);
    hpCurve = engineObject ? engineObject->hpCurve : model.stockHpCurve;
    boostCurveA = inductionObject ? inductionObject->boostCurve : model.stockBoostCurve;
    boostMultiplier = inductionObject ? inductionObject->inductionBoost : model.stockBoostMultiplier;
    // Needs the power and the multiplier from the lines above; the rating below takes the
    // unboosted power and the multiplier separately.
    boostedPower = Truncate(Boosted(power, boostMultiplier));
    rating = EnginePhys_StatCalc::CalculateCarRating(power, boostMultiplier, grip, weight, shiftSpeed);
}

void CarPerformance::ReadTune(const Vehicle& record) {
    tunedTirePressure = record.TirePressure;
    tunedSuspension = record.SuspensionStiffness;
    tunedHeightFront = record.FrontSuspensionHeight;
    tunedHeightRear = record.RearSuspensionHeight;
    tunedNitrous = record.NosPressure;
    tunedFinalDrive = record.FinalDrive;
    tunedBalance = record.Balance;
}

void CarPerformance::FeedStats(EnginePhys_Main& engine, const VehicleObject& model) const {
    // Held by address, so the model must outlive the engine's use of it.
    engine.vehicleObject = &model;
    engine.horsepower = static_cast<float>(power);
    engine.maxRPM = static_cast<float>(rpm);
    engine.hpCurve = hpCurve;
    engine.boostCurve = boostCurveA;
    engine.boostMultiplier = static_cast<float>(boostMultiplier);
    engine.tireGrip = static_cast<float>(grip);
    engine.shiftSpeed = shiftSpeed;
    engine.wasInit = true;
}

void CarPerformance::FeedTune(EnginePhys_Main& engine, const std::vector<float>& gears) const {
    TuneSuspension(*engine.frontWheelCollider, tunedHeightFront, tunedSuspension);
    TuneSuspension(*engine.rearWheelCollider, tunedHeightRear, tunedSuspension);
    engine.gearRatios = gears;
    engine.finalDrive = tunedFinalDrive;
    engine.balanceTune = tunedBalance;
}

// A height of 5 gives 0.15 + 0.15 = 0.3, the mount height the chassis is built with, and a
// stiffness of 5 gives a spring of 100000. At 0 the wheel still keeps 0.15 and 50000.
void TuneSuspension(WheelCollider& wheel, float height, float stiffness) {
    wheel.center = {0, height * 0.03f + 0.15f, 0};
    wheel.spring = stiffness * 10000 + 50000;
}

}  // namespace holeshot
