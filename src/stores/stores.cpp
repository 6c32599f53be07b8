#include "stores/stores.h"

namespace holeshot {

Stores::Stores(DataHandler& codec, Catalogues& all, Random& random)
    : catalogues(all),
      playerData(codec, all.levels),
      settingsData(codec),
      warehouse(codec, all, random),
      engineInventory(codec, all.engines),
      inductionInventory(codec, all.induction),
      boltOnInventory(codec, all.boltOns),
      spoilerInventory(codec, all.spoilers),
      accessoryInventory(codec, all.accessories),
      exhaustTipInventory(codec, all.exhaustTips),
      neonInventory(codec, all.neons),
      paintInventory(codec, all.paints),
      windowTintInventory(codec, all.windowTints),
      liveryInventory(codec, all.liveries),
      customLiveryInventory(codec, random),
      rimInventory(codec, all.rims),
      tireDesignInventory(codec, all.tireDesigns),
      flameInventory(codec, all.flames),
      achievementInventory(codec, all.achievements),
      progressInventory(codec, all.series),
      crateInventory(codec, all.crates),
      inbox(codec, all) {
    for (VehicleObject& model : all.vehicles.objects) {
        model.kitInventory =
            &kitInventories.emplace_back(codec, model.kitDatabase, "Kits " + std::to_string(model.data.Id));
    }
}

void Stores::RepairPlayerChoices() {
    if (warehouse.UsedSlotCount() == 0) {
        const VehicleObject& starter = catalogues.vehicles[kStarterModel];
        warehouse.AddRemoveItem(starter, NewCar(starter, kStarterName), /*isReward=*/true);
    }
    Player& player = playerData.Record();
    player.CurrentVehicleInventorySlotID = warehouse.OwnedSlotOrFirst(player.CurrentVehicleInventorySlotID);
    if (!catalogues.series.Find(player.CurrentActiveEventSlotID)) player.CurrentActiveEventSlotID = 0;
    if (!customLiveryInventory.SlotAt(player.CurrentCustomLiverySlotID)) player.CurrentCustomLiverySlotID = 0;
}

}  // namespace holeshot
