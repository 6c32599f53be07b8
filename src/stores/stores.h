#pragma once

#include <deque>

#include "persistence/player_data.h"
#include "persistence/settings_data.h"
#include "stores/achievements/achievement_inventory.h"
#include "stores/cars/vehicle_inventory.h"
#include "stores/custom_liveries/custom_livery_inventory.h"
#include "stores/inbox/inbox_inventory.h"
#include "stores/items/item_store.h"
#include "stores/series/progress_inventory.h"

namespace holeshot {

inline constexpr int kStarterModel = 14;
inline constexpr const char* kStarterName = "Sorry for bugs :(";

/// Everything that the player owns, for the length of a run.
struct Stores {
    /// Gives each model in `catalogues` its kit store.
    Stores(DataHandler& codec, Catalogues& catalogues, Random& random);

    /// Gives an empty warehouse the starter car, and points the player's choices at things that exist.
    void RepairPlayerChoices();

    const Catalogues& catalogues;
    PlayerData playerData;
    SettingsData settingsData;
    VehicleInventory warehouse;
    EngineInventory engineInventory;
    InductionInventory inductionInventory;
    BoltOnInventory boltOnInventory;
    SpoilerInventory spoilerInventory;
    AccessoryInventory accessoryInventory;
    ExhaustTipInventory exhaustTipInventory;
    NeonInventory neonInventory;
    PaintInventory paintInventory;
    WindowTintInventory windowTintInventory;
    LiveryInventory liveryInventory;
    CustomLiveryInventory customLiveryInventory;
    RimInventory rimInventory;
    TireDesignInventory tireDesignInventory;
    FlameInventory flameInventory;
    AchievementInventory achievementInventory;
    ProgressInventory progressInventory;
    CrateInventory crateInventory;
    InboxInventory inbox;
    /// By model.
    std::deque<KitInventory> kitInventories;
};

}  // namespace holeshot
