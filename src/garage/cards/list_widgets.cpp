/*
 * Fills a list with one button per warehouse slot, and measures each frame how far a list's
 * buttons lie from a snapping point.
 */
#include "garage/cards/list_widgets.h"

#include "engine/base/log.h"

namespace holeshot {

void VehicleListLoader::OnStart() {
    totalCars = persistentData.warehouse.SlotCount();
    for (int slot = 0; slot < totalCars; ++slot) {
        const std::string& name = persistentData.warehouse.SlotAt(slot)->vehicle.Name;
        Object& object = GetObject().Instantiate(button);
        object.name = "Owned Vehicle - " + name;
        object.Get<VehicleButton>()->inventorySlot = slot;
        object.Get<VehicleButton>()->vehicleName->SetText(name);
    }
    GenerateIcons();
}

Task<> VehicleListLoader::GenerateIcons() {
    for (; iconsGenerated < totalCars; ++iconsGenerated) {
        Log("generating image");
        co_await Wait(1);
    }
    Log("all cars should be rendered");
}

void CarSort::OnFrame() {
    vehiclePositions.clear();
    for (const Button* vehicleButton : vehicleListParent->GetAllInChildren<Button>()) {
        // A distance in screen pixels along x, without its side: a button at 300 and a snap point
        // at 420 give 120. Entries follow the order in which the buttons are found.
        vehiclePositions.push_back(std::abs(snapLocationPosition - vehicleButton->GetWidget().ToScreen().origin.x));
    }
    scrollRectVelocity = scrollRect->Velocity();
}

}  // namespace holeshot
