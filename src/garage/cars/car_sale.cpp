/*
 * Sells the current car as a single deal that pays its price, returns the fitted parts and empties
 * the slot. Whether it may be sold is checked before and after the wait for the kits, since the
 * warehouse can change in between. Strip does the returning inside the deal, so an inventory it
 * adds to must also be named to the deal with Touches.
 */
#include "garage/cars/car_sale.h"

#include "engine/base/log.h"
#include "garage/garage_rules.h"
#include "garage/parts/part_bin.h"
#include "stores/cars/car_parts.h"

namespace holeshot {
namespace {

/// The intercooler, the cabin, lights, neons, paint and wrap go with the car, and so do the model's own rims and
/// tires.
void Strip(const Vehicle& car, const VehicleObject& model, Stores& stores) {
    // Stays 0 when the configured wheel is not among the model's rims. Ids of 0 are skipped
    // anyway, so an own id of 0 holds nothing back.
    const int ownRim =
        FindAt(model.stockRims, car.ConfiguredWheelID) ? model.stockRims[car.ConfiguredWheelID]->data.Id : 0;
    const int ownTire = model.stockTireDesign ? model.stockTireDesign->data.Id : 0;
    const auto giveBack = [](PartBin bin, std::initializer_list<int> ids, int own = 0) {
        for (const int id : ids) {
            // An id that is not above 0 is no part to return. With an own rim of 7, a front rim of
            // 7 and a rear one of 12, only 12 goes back; 12 on both ends goes back twice, one
            // piece for each.
            if (id > 0 && id != own) bin.Add(id, 1);
        }
    };
    KitInventory& kits = *model.kitInventory;
    giveBack(stores.engineInventory, {car.EngineID});
    giveBack(stores.inductionInventory, {car.InductionID});
    giveBack(stores.boltOnInventory,
             {car.IntakeID, car.BrakeCaliperID, car.BrakeDiskID, car.SpringID, car.PistonID, car.NitrousID,
              car.HeadersID, car.ClutchID, car.EcuID, car.DrivetrainID, car.ExhaustID, car.WeightKitID, car.TiresID});
    // Goes by the table of fittings, so a fitting added there is returned without a change here.
    for (const KitFitting& fitting : kKitFittings) giveBack(kits, {car.*fitting.id});
    giveBack(stores.rimInventory, {car.RimFrontID, car.RimRearID}, ownRim);
    giveBack(stores.windowTintInventory, {car.WindowTintID});
    giveBack(stores.tireDesignInventory, {car.TireFrontDesignID, car.TireRearDesignID}, ownTire);
    giveBack(stores.exhaustTipInventory, {car.ExhaustTipID});
    giveBack(stores.spoilerInventory, {car.TrunkSpoilerID});
}

// At least two slots must be in use, so that one car is left after the sale.
bool CanSell(const VehicleInventory& warehouse) {
    if (warehouse.UsedSlotCount() < 2) LogError("Cannot sell last car!");
    return warehouse.UsedSlotCount() >= 2;
}

}  // namespace

Task<Sale> SellCurrentCar(Stores& stores, Ledger& ledger) {
    VehicleInventory& warehouse = stores.warehouse;
    if (!CanSell(warehouse)) co_return Sale::NotForSale;
    // Fixed before the wait, so choosing another car meanwhile does not change which slot is sold.
    const int slot = warehouse.OwnedSlotOrFirst(stores.playerData.Record().CurrentVehicleInventorySlotID);
    const VehicleObject& model = warehouse.database[warehouse.SlotAt(slot)->vehicle.Id];

    // Saving the kits without having loaded them would wipe the spares.
    co_await model.kitInventory->Load();
    // A second tap may have sold it meanwhile.
    if (warehouse.SlotAt(slot)->vehicle.Id != model.data.Id || !CanSell(warehouse)) co_return Sale::NotForSale;

    Deal deal("Sold " + model.data.Name);
    deal.Pays({.cash = SellPrice(model)}).Touches(warehouse).Touches(*model.kitInventory);
    deal.Touches(stores.engineInventory).Touches(stores.inductionInventory).Touches(stores.boltOnInventory);
    deal.Touches(stores.rimInventory).Touches(stores.windowTintInventory).Touches(stores.tireDesignInventory);
    deal.Touches(stores.exhaustTipInventory).Touches(stores.spoilerInventory);
    deal.Does([&stores, &warehouse, &model, slot] {
        // Must come before the slot is emptied, because the ids of the fitted parts are read from
        // it.
        Strip(warehouse.SlotAt(slot)->vehicle, model, stores);
        warehouse.RemoveVehicle(slot);
    });
    const bool sold = co_await ledger.Run(std::move(deal));
    co_return sold ? Sale::Sold : Sale::Unwritten;
}

}  // namespace holeshot
