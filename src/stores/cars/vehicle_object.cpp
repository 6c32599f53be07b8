/*
 * Works out a car model's stock figures and a starting record for a car of that model.
 * SetEngineStats copies values from the stock engine, so a later change of stockEngineObject shows
 * in them only after another call. CreateVehicle begins with the model's own record in data, then
 * resets what is neither part nor choice and takes the tune from the stock fields.
 */
#include "stores/cars/vehicle_object.h"

#include "engine/base/log.h"

namespace holeshot {

void VehicleObject::SetEngineStats() {
    // Without a stock engine the fields keep what they hold, by default 6 cylinders and a power of
    // 220.
    if (!stockEngineObject) return;
    stockDisplacement = stockEngineObject->displacement;
    stockCylinders = stockEngineObject->cylinders;
    stockEngineLayout = stockEngineObject->layout;
    stockHpCurve = stockEngineObject->hpCurve;
    stockEnginePower = stockEngineObject->enginePower;
    stockEngineWeight = stockEngineObject->engineWeight;
    stockIdleRPM = stockEngineObject->idleRPM;
    stockMaxRPM = stockEngineObject->maxRPM;
    stage = stockEngineObject->stage;
}

Vehicle VehicleObject::CreateVehicle() const {
    Vehicle vehicle = data;
    // The parts and choices come from the model's record; what lies outside them starts afresh.
    const Vehicle fresh;
    vehicle.NewTestParam = fresh.NewTestParam;
    vehicle.FlameKitID = fresh.FlameKitID;
    vehicle.Afterburn = fresh.Afterburn;
    vehicle.FrontRimSize = fresh.FrontRimSize;
    vehicle.RearRimSize = fresh.RearRimSize;
    vehicle.FrontWheelSize = fresh.FrontWheelSize;
    vehicle.RearWheelSize = fresh.RearWheelSize;
    // Leaves the list empty; NewCar is the one that copies stockGearRatios.
    vehicle.GearRatios = fresh.GearRatios;
    vehicle.RimFrontColorA = fresh.RimFrontColorA;
    vehicle.RimFrontColorB = fresh.RimFrontColorB;
    vehicle.RimRearColorA = fresh.RimRearColorA;
    vehicle.RimRearColorB = fresh.RimRearColorB;
    vehicle.TireFrontDesignID = fresh.TireFrontDesignID;
    vehicle.TireRearDesignID = fresh.TireRearDesignID;
    // From here the tune comes from the stock fields, so tune values set in data have no effect.
    vehicle.TirePressure = stockTirePressure;
    vehicle.FrontSuspensionHeight = stockFrontSuspensionHeight;
    vehicle.RearSuspensionHeight = stockRearSuspensionHeight;
    vehicle.SuspensionStiffness = stockSuspensionStiffness;
    vehicle.NosPressure = stockNosPressure;
    vehicle.Balance = stockBalance;
    vehicle.Distribution = stockDistribution;
    vehicle.FinalDrive = stockFinalDrive;
    return vehicle;
}

void VehicleDatabase::UpdateID() {
    Database::UpdateID();
    Log("VehicleDatabase: Updated Vehicle IDs.");
}

}  // namespace holeshot
