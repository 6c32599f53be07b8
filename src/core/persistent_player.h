#pragma once

#include "core/ledger.h"
#include "engine/scene/event.h"
#include "engine/ui/label.h"

namespace holeshot {

enum class PlayType { Garage, Cruising, Racing, Livery, Meet };

/// A scene's way to the player's data. It also counts the time played there.
class PersistentPlayer : public Component {
public:
    PersistentPlayer(Stores& stores, Ledger& ledger, PlayType playType)
        : stores(stores), ledger(ledger), playType(playType) {}

    Player& GetPlayer() const { return playerData.Record(); }

    Task<bool> SaveDataAsync() { return SaveWholeState(stores, StatusLines()); }
    Task<bool> LoadDataAsync() { return LoadWholeState(stores, StatusLines()); }
    Task<bool> ClearDataAsync() { return ClearForNewAccount(stores); }
    void SetLogMessage(const std::string& msg) { StatusLines()(msg); }

    /// Counted from 0. Sets `xpToNextLevel`.
    int CalculateLevel();
    /// The cars, and the spare engines and bolt-ons. Sets `garageValue`.
    int CalculateGarageValue();
    void CountCars();
    void CountPlayTime();

    void SaveAllCarKitInventories();
    void LoadAllCarsKitInventories();
    void CheckVehicleAchievements() {}

    Stores& stores;
    /// Every change to what the player owns goes through it.
    Ledger& ledger;
    const Catalogues& catalogues = stores.catalogues;
    PlayerData& playerData = stores.playerData;
    SettingsData& settingsData = stores.settingsData;
    VehicleInventory& warehouse = stores.warehouse;
    EngineInventory& engineInventory = stores.engineInventory;
    InductionInventory& inductionInventory = stores.inductionInventory;
    BoltOnInventory& boltOnInventory = stores.boltOnInventory;
    SpoilerInventory& spoilerInventory = stores.spoilerInventory;
    AccessoryInventory& accessoryInventory = stores.accessoryInventory;
    ExhaustTipInventory& exhaustTipInventory = stores.exhaustTipInventory;
    NeonInventory& neonInventory = stores.neonInventory;
    PaintInventory& paintInventory = stores.paintInventory;
    WindowTintInventory& windowTintInventory = stores.windowTintInventory;
    LiveryInventory& liveryInventory = stores.liveryInventory;
    CustomLiveryInventory& customLiveryInventory = stores.customLiveryInventory;
    RimInventory& rimInventory = stores.rimInventory;
    TireDesignInventory& tireDesignInventory = stores.tireDesignInventory;
    AchievementInventory& achievementInventory = stores.achievementInventory;
    ProgressInventory& progressInventory = stores.progressInventory;
    CrateInventory& crateInventory = stores.crateInventory;
    InboxInventory& inbox = stores.inbox;

    int64_t xpToNextLevel = 0;
    int garageValue = 0;
    int carsOwned = 0;
    /// Optional.
    Ref<Label> txt_asyncInfo;
    PlayType playType;

protected:
    void OnFrame() override;

private:
    StatusSink StatusLines() const;

    float playTimeCounter = 0;
};

/// Shows the deal's change at once; when it could not be written, shows again what was undone and tells the player.
/// Ends with the screen.
Task<bool> ShowWhileWritten(Component& screen, Task<bool> commit, std::function<void()> show, Event<>& onFailed);

}  // namespace holeshot
