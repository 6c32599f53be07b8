/*
 * Rewrites three labels each frame from the vehicle and the slot that the baker has open; an ID
 * that finds no slot leaves the livery's name blank.
 */
#include "livery/debug_livery_editor_data.h"

namespace holeshot {

void DEBUG_LiveryEditorData::OnFrame() {
    CustomLiveryInventory& inventory = layerBaker->customLiveryInventory;
    const CustomLiverySlot* slot = inventory.SlotAt(layerBaker->customLiveryInventoryID);
    vehicleName->SetText("Vehicle Name: " + vehicleData->GetVehicle().Name);
    liveryName->SetText("Livery Name: " + (slot ? slot->customLivery.LiveryName : ""));
    liveriesOwned->SetText(fmt::format("Liveries Owned: {}/99", inventory.SlotCount()));
}

}  // namespace holeshot
