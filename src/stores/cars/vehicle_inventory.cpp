/*
 * Builds new cars, keeps the owned ones in warehouse slots and mends records that do not fit the
 * catalogues. NewCar makes a record from a model's tune; AddCarByIndex passes one to
 * AddRemoveItem, which makes room if there is none and fills the first free slot. Cars come and go
 * through UpdateSlot, and a slot whose car has an Id below 1 counts as free. Repair settles the
 * model first, because the checks of parts, choices, colours and tune all read that model or a
 * stock car built from it.
 */
#include "stores/cars/vehicle_inventory.h"

#include <cmath>

#include "engine/base/log.h"
#include "stores/items/item_store.h"

namespace holeshot {
namespace {

/// Beyond this a ride height, a size or a ratio means nothing.
constexpr float kAbsurdTune = 100;

// Both axles get the same pair of colours, although the record has room for a different pair on
// each.
void PaintRims(Vehicle& vehicle, Color a, Color b) {
    vehicle.RimFrontColorA = vehicle.RimRearColorA = RimChannels(a);
    vehicle.RimFrontColorB = vehicle.RimRearColorB = RimChannels(b);
}

/// Ids beyond their catalogue become 0, which is stock or none. Below 0 already has a meaning for these.
void RepairPartIds(Vehicle& car, const VehicleObject& model, const Catalogues& all) {
    const auto limit = [&](const auto& catalogue, std::initializer_list<int Vehicle::*> ids) {
        for (const auto id : ids) {
            // With 10 entries, ids 0 to 9 stand, 10 becomes 0 and -1 stays.
            if (car.*id >= catalogue.Count()) car.*id = 0;
        }
    };
    // Kits belong to the model, so they are measured against its own database and not a shared
    // catalogue.
    for (const KitFitting& fitting : kKitFittings) limit(model.kitDatabase, {fitting.id});
    for (const BoltOnFitting& fitting : kBoltOnFittings) limit(all.boltOns, {fitting.id});
    for (const LightFitting& fitting : kLightFittings) limit(all.accessories, {fitting.id});
    limit(all.engines, {&Vehicle::EngineID});
    limit(all.induction, {&Vehicle::InductionID, &Vehicle::InductionIDSecondary});
    limit(all.exhaustTips, {&Vehicle::ExhaustTipID});
    limit(all.spoilers, {&Vehicle::TrunkSpoilerID});
    limit(all.neons, {&Vehicle::FrontNeonID, &Vehicle::RearNeonID, &Vehicle::MidNeonID});
    limit(all.paints, {&Vehicle::PaintID});
    limit(all.liveries, {&Vehicle::LiveryID});
}

/// These are used as they stand, so they must name an entry.
void RepairChoices(Vehicle& car, const VehicleObject& model, const Catalogues& all) {
    const auto limit = [](int& index, const auto& list) {
        if (!FindAt(list, index)) index = 0;
    };
    limit(car.WindowTintID, all.windowTints.objects);
    limit(car.RimFrontID, all.rims.objects);
    limit(car.RimRearID, all.rims.objects);
    limit(car.TireFrontDesignID, all.tireDesigns.objects);
    limit(car.TireRearDesignID, all.tireDesigns.objects);
    // These count into the lists of this one model, so they are checked against the model that the
    // car names.
    limit(car.ConfiguredPaintID, model.stockPaints);
    limit(car.ConfiguredLiveryID, model.stockLiveries);
    limit(car.ConfiguredWheelID, model.stockRims);
}

/// Out-of-range tune values put the car's physics out of reach of any number, so they go back to the new car's.
void RepairTune(Vehicle& car, const Vehicle& stock) {
    const auto within = [](float& value, float low, float high, float stockValue) {
        // NaN compares false with both bounds, so only the isfinite test catches it.
        if (!std::isfinite(value) || value < low || value > high) value = stockValue;
    };
    for (const auto fraction : {&Vehicle::TirePressure, &Vehicle::SuspensionStiffness, &Vehicle::NosPressure,
                                &Vehicle::Balance, &Vehicle::Distribution}) {
        within(car.*fraction, 0, 1, stock.*fraction);
    }
    for (const auto size : {&Vehicle::FrontSuspensionHeight, &Vehicle::RearSuspensionHeight, &Vehicle::FrontRimSize,
                            &Vehicle::RearRimSize, &Vehicle::FrontWheelSize, &Vehicle::RearWheelSize}) {
        // These may be negative, so the range runs from -100 to 100, unlike that of the ratios
        // below.
        within(car.*size, -kAbsurdTune, kAbsurdTune, stock.*size);
    }
    within(car.FinalDrive, 0, kAbsurdTune, stock.FinalDrive);
    // Without stock gears there is nothing to fall back on, and size() - 1 would wrap round to a
    // huge index.
    for (size_t gear = 0; gear < car.GearRatios.size() && !stock.GearRatios.empty(); ++gear) {
        // A car may have more gears than its model. With 6 stock ratios, a bad seventh gear, index
        // 6, takes the last one, index 5.
        within(car.GearRatios[gear], 0, kAbsurdTune, stock.GearRatios[std::min(gear, stock.GearRatios.size() - 1)]);
    }
}

}  // namespace

Vehicle NewCar(const VehicleObject& model, std::string name) {
    Vehicle vehicle;
    vehicle.Name = std::move(name);
    vehicle.Id = model.data.Id;
    vehicle.CustomLiveryID = -1;
    // Both pressures start in the middle of their range of 0 to 1, not at the model's
    // stockTirePressure and stockNosPressure, which CreateVehicle uses.
    vehicle.TirePressure = 0.5f;
    vehicle.NosPressure = 0.5f;
    vehicle.FrontSuspensionHeight = model.stockFrontSuspensionHeight;
    vehicle.RearSuspensionHeight = model.stockRearSuspensionHeight;
    vehicle.SuspensionStiffness = model.stockSuspensionStiffness;
    vehicle.Balance = model.stockBalance;
    vehicle.Distribution = model.stockDistribution;
    vehicle.FinalDrive = model.stockFinalDrive;
    vehicle.GearRatios = model.stockGearRatios;
    PaintRims(vehicle, model.stockRimColorA, model.stockRimColorB);
    return vehicle;
}

Vehicle NewCar(const VehicleObject& model, std::string name, Random& random) {
    Vehicle vehicle = NewCar(model, std::move(name));
    // Only positions are drawn. The rim colours stay the model's stockRimColorA and
    // stockRimColorB, whichever rim comes up.
    vehicle.ConfiguredPaintID = random.Index(model.stockPaints);
    vehicle.ConfiguredLiveryID = random.Index(model.stockLiveries);
    vehicle.ConfiguredWheelID = random.Index(model.stockRims);
    return vehicle;
}

VehicleInventory::VehicleInventory(DataHandler& codec, const StoreFile& file, const Catalogues& catalogues,
                                   Random& random)
    : SlotStore(codec, file), database(catalogues.vehicles), catalogues(catalogues), random(random) {
    // Tops the slots up to baseCapacity plus boughtCapacity, which is 6 + 0 here, as the member
    // defaults are set before this body runs.
    IncreaseSlotCapacity();
}

Vehicle VehicleInventory::MakeCar(std::string vehicleName, int vehicleIndex, int ConfiguredPaintID,
                                  int ConfiguredLiveryID, int ConfiguredWheelID, const RimDatabase& rimDb) const {
    Vehicle vehicle = NewCar(database[vehicleIndex], std::move(vehicleName));
    vehicle.ConfiguredPaintID = ConfiguredPaintID;
    vehicle.ConfiguredLiveryID = ConfiguredLiveryID;
    vehicle.ConfiguredWheelID = ConfiguredWheelID;
    PaintRims(vehicle, rimDb[ConfiguredWheelID].stockColorA, rimDb[ConfiguredWheelID].stockColorB);
    return vehicle;
}

void VehicleInventory::AddCarByIndex(bool rewarded, std::string vehicleName, int vehicleIndex, const RimDatabase&) {
    const VehicleObject& model = database[vehicleIndex];
    AddRemoveItem(model, NewCar(model, std::move(vehicleName), random), rewarded);
}

void VehicleInventory::AddRemoveItem(const VehicleObject& vehicleObject, Vehicle vehicle, bool) {
    // Has to come first: the last line uses the result of FirstFreeSlot without a test for null.
    if (EmptySlotCount() == 0) IncreaseSlotCapacityTemporary();
    // The model's kitInventory, null by default, must have been set before a car of it is added.
    if (!vehicleObject.kitInventory->HasFile()) {
        // In memory only: the deal that gives the car writes the kits with it.
        vehicleObject.kitInventory->Empty();
        Log("There is no savefile for this car, meaning that this is the first time buying, clear existing kit "
            "inventory, and proceed.");
    }
    FirstFreeSlot()->UpdateSlot(std::move(vehicle));
}

void VehicleInventory::RemoveVehicle(int slotId) {
    // The slot is emptied but stays in the list, so the ids of the cars after it do not shift. An
    // unknown id does nothing.
    if (VehicleSlot* slot = SlotAt(slotId)) slot->RemoveObject();
}

// With a null vehicle the slot is only found, not reserved, so another call gives the same one
// until it is filled.
VehicleSlot* VehicleInventory::AllocateSlot(const Vehicle* vehicle, int& slotID) {
    VehicleSlot* slot = FirstFreeSlot();
    slotID = IndexOf(slot);
    if (slot && vehicle) slot->UpdateSlot(*vehicle);
    return slot;
}

// With six slots, all taken, this gives 6.
int VehicleInventory::NextSlotID() { return EmptySlotCount() > 0 ? IndexOf(FirstFreeSlot()) : SlotCount(); }

int VehicleInventory::OwnedSlotOrFirst(int slotId) {
    if (SlotAt(slotId) && !SlotAt(slotId)->IsFree()) return slotId;
    // not_fn turns the test for a free slot into one for a slot with a car.
    return IndexOf(FindSlot(std::not_fn(&VehicleSlot::IsFree)));
}

VehicleSlot* VehicleInventory::FindObjectInInventory(const Vehicle& vehicle) {
    // Null, with nothing written, when no slot holds this model.
    VehicleSlot* slot = FindModel(vehicle.Id);
    if (slot) slot->UpdateSlot(vehicle);
    return slot;
}

VehicleSlot* VehicleInventory::FindModel(int id) {
    // An emptied slot has a record with Id 0, so a search for 0 finds such a slot and not a car.
    return FindSlot([id](const VehicleSlot& slot) { return slot.vehicle.Id == id; });
}

void VehicleInventory::Repair(VehicleSlot& slot) {
    Vehicle& car = slot.vehicle;
    // An unknown model empties the slot. As car refers into the slot, its Id is then 0 and the
    // next line leaves, so the lookup below is reached only with a model that exists.
    if (!database.Find(car.Id)) slot.RemoveObject();
    if (slot.IsFree()) return;

    const VehicleObject& model = database[car.Id];
    RepairPartIds(car, model, catalogues);
    RepairChoices(car, model, catalogues);
    const Vehicle stock = NewCar(model, "");
    for (const auto color :
         {&Vehicle::RimFrontColorA, &Vehicle::RimFrontColorB, &Vehicle::RimRearColorA, &Vehicle::RimRearColorB}) {
        // Fewer than three values cannot give red, green and blue; a longer list is left alone.
        if ((car.*color).size() < 3) car.*color = stock.*color;
    }
    // Five gears against six stock ones are replaced as a whole, while seven are kept. This runs
    // before RepairTune, which checks the ratios that the car ends up with.
    if (car.GearRatios.size() < stock.GearRatios.size()) car.GearRatios = stock.GearRatios;
    RepairTune(car, stock);
}

}  // namespace holeshot
