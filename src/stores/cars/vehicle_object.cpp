#include "stores/cars/vehicle_object.h"

#include "engine/base/log.h"

namespace holeshot {

void VehicleObject::SetEngineStats() {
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
