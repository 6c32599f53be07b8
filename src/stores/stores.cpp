#include "stores/stores.h"

namespace holeshot {

namespace {

template <auto member>
Store& Of(Stores& stores) {
    return stores.*member;
}

// clang-format off
constexpr StoreRow kTable[] = {
    // store                                  whole  cleared  status lines
    {Of<&Stores::playerData>,                 true,  true,  "Saving Player...",                "Loading Player..."},
    {Of<&Stores::warehouse>,                  true,  true,  "Saving Warehouse...",             "Loading Warehouse..."},
    {Of<&Stores::engineInventory>,            true,  true,  "Saving Engine Storage...",        "Loading Engine Storage..."},
    {Of<&Stores::inductionInventory>,         true,  true,  "Saving Induction Storage...",     "Loading Induction Storage..."},
    {Of<&Stores::boltOnInventory>,            true,  true,  "Saving Bolt-Ons Storage...",      "Loading Bolt-Ons Storage..."},
    {Of<&Stores::spoilerInventory>,           true,  true,  "Saving Spoiler Storage...",       "Loading Spoiler Storage..."},
    {Of<&Stores::accessoryInventory>,         true,  false, "Saving Accessory Storage...",     "Loading Accessory Storage..."},
    {Of<&Stores::exhaustTipInventory>,        true,  false, "Saving Exhaust Tip Storage...",   "Loading Exhaust Tip Storage..."},
    {Of<&Stores::neonInventory>,              true,  false, "Saving Neon Storage...",          "Loading Neon Storage..."},
    {Of<&Stores::windowTintInventory>,        true,  false, "Saving Window Tint Storage...",   "Loading Window Tint Storage..."},
    {Of<&Stores::liveryInventory>,            true,  false, "Saving Livery Storage...",        "Loading Livery Storage..."},
    {Of<&Stores::customLiveryInventory>,      true,  false, "Saving Custom Livery Storage...", "Loading Custom Livery Storage..."},
    {Of<&Stores::rimInventory>,               true,  false, "Saving Rim Storage...",           "Loading Rim Storage..."},
    {Of<&Stores::tireDesignInventory>,        true,  true,  "Saving Tire Design Storage...",   "Loading Tire Design Storage..."},
    {Of<&Stores::achievementInventory>,       true,  true,  "Saving Achievement Storage...",   "Loading Achievement Storage..."},
    {Of<&Stores::progressInventory>,          true,  true,  "Saving Progress Storage...",      "Loading Progress Storage..."},
    {Of<&Stores::crateInventory>,             true,  true,  "Saving Crate Storage...",         "Loading Crate Storage..."},
    {Of<&Stores::inbox>,                      true,  false},
    // The screens that use these load and save them.
    {Of<&Stores::paintInventory>,             false, true},
    {Of<&Stores::flameInventory>,             false, false},
    {Of<&Stores::settingsData>,               false, false},
};
// clang-format on

}  // namespace

std::span<const StoreRow> StoreTable() { return kTable; }

std::vector<Store*> Stores::All() {
    std::vector<Store*> all;
    for (const StoreRow& row : kTable) all.push_back(&row.of(*this));
    for (KitInventory& kits : kitInventories) all.push_back(&kits);
    return all;
}

std::vector<Store*> Stores::Where(bool StoreRow::*pick) {
    std::vector<Store*> picked;
    for (const StoreRow& row : kTable) {
        if (row.*pick) picked.push_back(&row.of(*this));
    }
    return picked;
}

Stores::Stores(DataHandler& codec, Catalogues& all, Random& random)
    : codec(codec),
      catalogues(all),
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
    for (Store* store : All()) store->TakeAsStart();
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
