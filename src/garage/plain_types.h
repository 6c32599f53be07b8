/*
 * Declares small components and structs that hold references and values for other code to fill and
 * read, with no logic of their own.
 */
#pragma once

#include "core/persistent_player.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {

// Types that only carry fields, or do nothing.

struct VehicleButton : Component {
    Ref<Image> vehicleImage, vehicleTier;
    TexturePtr vehicleRender;
    Ref<Label> vehicleName, vehicleRating;
    /// In the warehouse.
    int inventorySlot = 0;
};

struct AutoPricing {
    void GetAutoPrice() {}
};

struct Debug_CustomizationGiveItems : Component {
    Ref<PersistentPlayer> persistentPlayer;
    Ref<VehicleData> vehicleData;
};

struct UI_LiverySelection : Component {
    // Null until something sets it; the pointer does not own the inventory.
    LiveryInventory* inventory = nullptr;
    std::vector<Ref<Button>> buttons;
};

struct InventoryItemInfo : Component {};
struct VehicleStatContainer : Component {};
struct WheelList : Component {};

}  // namespace holeshot
