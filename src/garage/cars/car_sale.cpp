#include "garage/cars/car_sale.h"

#include "core/whole_state.h"
#include "engine/base/log.h"
#include "garage/garage_rules.h"
#include "garage/parts/part_bin.h"
#include "stores/cars/car_parts.h"

namespace holeshot {
namespace {

/// The intercooler, the cabin, lights, neons, paint and wrap go with the car.
void Strip(const Vehicle& car, KitInventory& kits, Stores& stores) {
    const auto giveBack = [](PartBin bin, std::initializer_list<int> ids) {
        for (const int id : ids) {
            if (id > 0) bin.Add(id, 1);
        }
    };
    giveBack(stores.engineInventory, {car.EngineID});
    giveBack(stores.inductionInventory, {car.InductionID});
    giveBack(stores.boltOnInventory,
             {car.IntakeID, car.BrakeCaliperID, car.BrakeDiskID, car.SpringID, car.PistonID, car.NitrousID,
              car.HeadersID, car.ClutchID, car.EcuID, car.DrivetrainID, car.ExhaustID, car.WeightKitID, car.TiresID});
    for (const KitFitting& fitting : kKitFittings) giveBack(kits, {car.*fitting.id});
    giveBack(stores.rimInventory, {car.RimFrontID, car.RimRearID});
    giveBack(stores.windowTintInventory, {car.WindowTintID});
    giveBack(stores.tireDesignInventory, {car.TireFrontDesignID, car.TireRearDesignID});
    giveBack(stores.exhaustTipInventory, {car.ExhaustTipID});
    giveBack(stores.spoilerInventory, {car.TrunkSpoilerID});
}

bool CanSell(const VehicleInventory& warehouse) {
    if (warehouse.UsedSlotCount() < 2) LogError("Cannot sell last car!");
    return warehouse.UsedSlotCount() >= 2;
}

}  // namespace

Task<bool> SellCurrentCar(Stores& stores) {
    VehicleInventory& warehouse = stores.warehouse;
    if (!CanSell(warehouse)) co_return false;
    const int slot = warehouse.OwnedSlotOrFirst(stores.playerData.Record().CurrentVehicleInventorySlotID);
    const VehicleObject& model = warehouse.database[warehouse.SlotAt(slot)->vehicle.Id];

    // Saving the kits without having loaded them would wipe the spares.
    co_await model.kitInventory->Load();
    // A second tap may have sold it meanwhile.
    if (warehouse.SlotAt(slot)->vehicle.Id != model.data.Id || !CanSell(warehouse)) co_return false;

    Strip(warehouse.SlotAt(slot)->vehicle, *model.kitInventory, stores);
    warehouse.RemoveVehicle(slot);
    stores.playerData.Record().Receive({.cash = SellPrice(model)});
    model.kitInventory->Save();
    SaveWholeState(stores, {});
    co_return true;
}

}  // namespace holeshot
