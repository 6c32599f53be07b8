/*
 * Gets a car ready for a timed run and then clocks it. Init picks the vehicle first, because the
 * tires, the parts and the stats are all looked up from it, and ends by setting the wheels on the
 * physics engine. The tune follows a moment later from a task of its own. TriggerSimulations then
 * lets the body move, samples the clock once a frame and hands the times to onRunFinished.
 */
#include "vehicle/vehicle_data_simulated.h"

#include "engine/base/log.h"
#include "vehicle/vehicle_stat_math.h"

namespace holeshot {
namespace {

constexpr float kQuarterMark = 400, kHalfMark = 800;
// A tireRadius of 28 on a wheel of size 1 gives a collider radius of 0.35.
constexpr float kRadiusPerTireUnit = 0.0125f;

}  // namespace

void VehicleDataSimulated::Init() {
    GetDependencies();
    LoadTireObjects();
    InitPerformance();
    UpdateWheelColliders();
}

// `current` is a reference, so the slot that is settled on is also written back to the player. The
// vehicle is copied, so a later change in the warehouse does not reach it until this is called
// again.
void VehicleDataSimulated::GetDependencies() {
    int& current = persistent.GetPlayer().CurrentVehicleInventorySlotID;
    current = persistent.warehouse.OwnedSlotOrFirst(current);
    if (const VehicleSlot* slot = persistent.warehouse.SlotAt(current)) vehicle = slot->vehicle;
    vehicleObject = &persistent.catalogues.vehicles[vehicle.Id];
}

void VehicleDataSimulated::LoadTireObjects() {
    const TireDesignDatabase& tires = persistent.catalogues.tireDesigns;
    frontTireDesignObject = tires.FittedOr(vehicle.TireFrontDesignID, vehicleObject->stockTireDesign);
    rearTireDesignObject = tires.FittedOr(vehicle.TireRearDesignID, vehicleObject->stockTireDesign);
}

void VehicleDataSimulated::InitPerformance() {
    LoadPerformanceObjects();
    // Not awaited: the stats below are worked out and sent before the tune is read.
    LoadInitTune();
    CalculatePerformance();
    SendDataToEnginePhys();
}

Task<> VehicleDataSimulated::LoadInitTune() {
    co_await WaitRealTime(0.02f);
    LoadTuneData();
}

void VehicleDataSimulated::LoadTuneData() {
    ReadTune(vehicle);
    // These replace what ReadTune took from the record, so they must come after it and before
    // SetTuneData feeds the engine.
    tunedSuspension = 0.5f;
    tunedHeightFront = tunedHeightRear = 5;
    tunedBalance = 1;
    SetTuneData();
}

void VehicleDataSimulated::CalculatePerformance() {
    CalculateStats(*vehicleObject, vehicle);
    // Of the engine alone, without its bolt-ons.
    boostedPower =
        Truncate(Boosted(engineObject ? engineObject->enginePower : vehicleObject->stockEnginePower, boostMultiplier));
}

void VehicleDataSimulated::SendDataToEnginePhys() {
    FeedStats(*enginePhys, *vehicleObject);
    // A weight of 3000 gives a mass of 1500.
    enginePhys->rb->mass = static_cast<float>(weight / 2);
}

void VehicleDataSimulated::UpdateWheelColliders() {
    const auto place = [](WheelCollider& wheel, float z, float size, const TireDesignObject& tire) {
        // The height stays as the scene has it; x is centred and z comes from the model's spacing,
        // whose x is for the front wheel and y for the rear.
        wheel.GetObject().SetLocalPosition({0, wheel.GetObject().LocalPosition().y, z});
        wheel.radius = size * (static_cast<float>(tire.tireRadius) * kRadiusPerTireUnit);
    };
    const VehicleObject& model = *vehicleObject;
    place(*enginePhys->frontWheelCollider, model.wheelSpacingFrontRear.x, model.frontWheelSize, *frontTireDesignObject);
    place(*enginePhys->rearWheelCollider, model.wheelSpacingFrontRear.y, model.rearWheelSize, *rearTireDesignObject);
}

Task<> VehicleDataSimulated::TriggerSimulations(int TIME_MULT) {
    enginePhys->rb->isKinematic = false;
    SetTimeScale(TIME_MULT);
    const double start = GetClock().Time();
    Log("Starting simulation {0} at timescale {1}", 1, TIME_MULT);

    Times times;
    // The marks are places on the world's x axis, not distances from where the run began. Each
    // time is overwritten until its mark is passed: with 59 mph at 4.9 seconds and 61 at 5.0, to60
    // stays 4.9. A car that never gets to 100 ends with to100 equal to halfMile.
    while (GetObject().Position().x < kHalfMark) {
        times.halfMile = static_cast<float>(GetClock().Time() - start);
        if (enginePhys->currentSpeedMPH < 60) times.to60 = times.halfMile;
        if (enginePhys->currentSpeedMPH < 100) times.to100 = times.halfMile;
        if (GetObject().Position().x < kQuarterMark) times.quarterMile = times.halfMile;
        co_await NextFrame();
    }
    Log("Time to reach quarter mile: {:.2f} seconds", times.quarterMile);
    Log("Time to reach half mile: {:.2f} seconds", times.halfMile);
    Log("Average 0-60: {:.2f} seconds", times.to60);
    Log("Average 0-100: {:.2f} seconds", times.to100);

    // Normal time is back and the body is held again before the listeners hear of the run. They
    // get a reference to a local, so one that needs the times later must copy them.
    SetTimeScale(1);
    enginePhys->rb->isKinematic = true;
    onRunFinished(times);
    co_await NextFrame();
}

void VehicleDataSimulated::SetTimeScale(int multiplier) {
    GetClock().timeScale = static_cast<float>(multiplier);
    // Step and time scale grow together, so the number of physics steps in a real second stays the
    // same, at the price of coarser steps.
    GetClock().physicsStep = static_cast<float>(multiplier) * Clock::kDefaultPhysicsStep;
}

}  // namespace holeshot
