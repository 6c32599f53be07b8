#pragma once

#include <deque>
#include <span>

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

struct Stores;

/// One store's file, and how the whole state treats it. The stores take their files from this one table, and saving,
/// loading and clearing everything read it.
struct StoreRow {
    Store& (*of)(Stores&);
    /// Both are part of the file format.
    const char* file;
    const char* token;
    /// Saved and loaded with the whole state, in the table's order.
    bool wholeState;
    /// Emptied for a new account.
    bool cleared;
    /// Null for no status line.
    const char* saving = nullptr;
    const char* loading = nullptr;
};

/// Every store but the body-kit stores, which are one for each model.
std::span<const StoreRow> StoreTable();

/// Everything that the player owns, for the length of a run.
struct Stores {
    /// Gives each model in `catalogues` its kit store.
    Stores(DataHandler& codec, Catalogues& catalogues, Random& random, TextureMaker makeTexture);

    /// Gives an empty warehouse the starter car, and points the player's choices at things that exist.
    void RepairPlayerChoices();

    /// The stores of the table, in its order, and then every body-kit store.
    std::vector<Store*> All();
    /// Those of the table for which `pick` holds.
    std::vector<Store*> Where(bool StoreRow::*pick);

    DataHandler& codec;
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
