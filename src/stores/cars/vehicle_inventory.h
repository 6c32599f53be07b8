#pragma once

#include "engine/base/random.h"
#include "stores/catalogues.h"
#include "stores/slot_store.h"

namespace holeshot {

struct VehicleSlot : UpdateHooks<VehicleSlot> {
    void Serialise(Archive& archive) { SAVED_FIELD(vehicle); }
    bool IsFree() const { return vehicle.Id < 1; }
    void UpdateSlot(Vehicle record) {
        Update([&] { vehicle = std::move(record); });
    }
    void RemoveObject() { UpdateSlot({}); }

    Vehicle vehicle;
};

/// A colour as a car's record holds it.
inline std::vector<float> RimChannels(Color color) { return {color.r, color.g, color.b}; }

/// A new car with its model's tune and rim colours, and the first of each stock choice.
Vehicle NewCar(const VehicleObject& model, std::string name);
/// The same, with a stock paint, livery and rim drawn at random, as a car that is given.
Vehicle NewCar(const VehicleObject& model, std::string name, Random& random);

/// The warehouse: the cars that the player owns.
class VehicleInventory : public SlotStore<VehicleSlot> {
public:
    VehicleInventory(DataHandler& codec, const StoreFile& file, const Catalogues& catalogues, Random& random);

    /// A new car of the model with the given stock choices, its rims in the colours of the chosen rim. It is given
    /// through the ledger.
    Vehicle MakeCar(std::string vehicleName, int vehicleIndex, int ConfiguredPaintID, int ConfiguredLiveryID,
                    int ConfiguredWheelID, const RimDatabase& rimDb) const;
    /// With a stock paint, livery and rim drawn at random; in memory, for whatever commits it.
    void AddCarByIndex(bool rewarded, std::string vehicleName, int vehicleIndex, const RimDatabase& rimDB);
    void AddRemoveItem(const VehicleObject& vehicleObject, Vehicle vehicle, bool isReward);
    void RemoveVehicle(int slotId);

    /// Finds the first free slot and, given a record, fills it. Null, with `slotID` 0, when none is free.
    VehicleSlot* AllocateSlot(const Vehicle* vehicle, int& slotID);
    /// The slot that the next car will take, which may be one past the end.
    int NextSlotID();
    /// `slotId` if it holds a car, else the first slot that does, else 0.
    int OwnedSlotOrFirst(int slotId);
    int UsedSlotCount() const { return SlotCount() - EmptySlotCount(); }

    /// By model; 0 when none is owned.
    int FindObjectSlotID(const Vehicle& vehicle) { return IndexOf(FindModel(vehicle.Id)); }
    /// Puts the record in place of the first car of its model.
    VehicleSlot* FindObjectInInventory(const Vehicle& vehicle);

    void IncreaseSlotCapacity() { SlotStore::IncreaseSlotCapacity(baseCapacity + boughtCapacity - SlotCount()); }

    int baseCapacity = 6;
    int boughtCapacity = 0;
    const VehicleDatabase& database;

private:
    VehicleSlot* FindModel(int id);
    void Repair(VehicleSlot& slot) override;

    const Catalogues& catalogues;
    Random& random;
};

}  // namespace holeshot
