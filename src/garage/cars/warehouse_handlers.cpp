/*
 * Lets the player choose, rename and sell the cars in the warehouse, in a list or by stepping
 * through them, and puts the other cars on display spots. A new current slot or a new name is set
 * inside a deal that the ledger runs, and ShowWhileWritten is given the callback that updates the
 * view and the event for a failure. Sales go through SellCurrentCar, and the views change only
 * once it has reported the car as sold.
 */
#include "garage/cars/warehouse_handlers.h"

#include "core/number_text.h"
#include "engine/base/log.h"
#include "garage/cars/car_sale.h"

namespace holeshot {
namespace {

/// Makes the car in the slot the current one, through the books.
Task<bool> ChooseCar(PersistentPlayer& persistent, int slot) {
    Player& player = persistent.GetPlayer();
    return persistent.ledger.Run(
        std::move(Deal("Chose a car").Does([&player, slot] { player.CurrentVehicleInventorySlotID = slot; })));
}

/// The slot of the car `step` places along from the current one. Nothing when there is no car.
std::optional<int> StepFromCurrent(PersistentPlayer& persistent, int step) {
    return StepToCar(persistent.warehouse, persistent.GetPlayer().CurrentVehicleInventorySlotID, step);
}

/// Names the car through the books.
Task<bool> RenameCar(PersistentPlayer& persistent, VehicleData& car, std::string name) {
    // The deal owns its copy of the name, since its work may run after this call has returned. The
    // car is held by reference and must live until then.
    return persistent.ledger.Run(
        std::move(Deal("Renamed a car").Touches(persistent.warehouse).Does([&car, name = std::move(name)] {
            car.GetVehicle().Name = name;
        })));
}

void ShowSellPrice(const VehicleObject& model, Label& onButton, Label& inPanel) {
    onButton.SetText(ToStringWithSpaces(SellPrice(model)));
    inPanel.SetText(onButton.Text());
}

}  // namespace

void WarehouseHandlerV2::Open() {
    Log("Generating Buttons");
    DestroyButtons();
    VehicleInventory& warehouse = persistent.warehouse;
    for (int i = 0; i < warehouse.SlotCount(); ++i) {
        const VehicleSlot& slot = *warehouse.SlotAt(i);
        // The slot is noted on the button because sorting parts the list from the slots: cars in
        // slots 0, 2 and 3 rated 500, 300 and 400 are listed as 2, 3, 0.
        if (!slot.IsFree()) AddButton(warehouse.database[slot.vehicle.Id]).slotIndex = i;
    }
    SortButtons();
    // Opening the list must not swap the car the player drives: only a sale, which takes it away, moves to the first.
    const int current = persistent.GetPlayer().CurrentVehicleInventorySlotID;
    const auto driven =
        std::ranges::find(buttonList, current, [](VehicleButtonInfo* button) { return button->slotIndex; });
    driven == buttonList.end() ? SelectFirst() : (*driven)->OnPressed();
    // The same rule as in the sale itself: the last car cannot be sold.
    sellButton->interactable = buttonList.size() > 1;
}

void WarehouseHandlerV2::SetSelection(VehicleButtonInfo& button) {
    CarList::SetSelection(button);
    // The current car, shown again after a choice that could not be written, is not chosen anew.
    if (button.slotIndex != persistent.GetPlayer().CurrentVehicleInventorySlotID) SelectVehicle();
    vehicleData->Init();
    // Replaces the rating that the base wrote, as the next line does for the power, so both must
    // follow the base call.
    vehicleRatingValue->SetText(ToStringWithSpaces(button.rating));
    txt_power->SetText(ToStringWithSpaces(StockPower(*button.vehicleObject)));
    ShowSellPrice(*button.vehicleObject, *txt_buttonSellPrice, *txt_sellPrice);
    txt_vehiclePlayerGivenName->SetText(vehicleData->GetVehicle().Name);
}

void WarehouseHandlerV2::SelectVehicle() {
    if (!selectedButton) return LogError("No vehicle selected!");
    // Lists the cars anew with the current one selected, once the choice is undone.
    ShowWhileWritten(
        *this, ChooseCar(persistent, selectedButton->slotIndex),
        [this, shown = false]() mutable {
            // The first call does nothing, as SetSelection fills in the view itself. A later one
            // lists the cars again and presses the current car's button, whose slot matches the
            // current one, so no new choice is started.
            if (std::exchange(shown, true)) Open();
        },
        onFailed);
}

void WarehouseHandlerV2::RenameSelectedVehicle() {
    // The text is read now, so typing on while the name is being written does not alter it.
    ShowWhileWritten(
        *this, RenameCar(persistent, *vehicleData, input_vehiclePlayerGivenName->Text()),
        [this] { txt_vehiclePlayerGivenName->SetText(vehicleData->GetVehicle().Name); }, onFailed);
}

Task<> WarehouseHandlerV2::SellVehicle() {
    const Sale sale = co_await SellCurrentCar(persistent.stores, persistent.ledger);
    // A sale that was refused leaves the list as it is and raises no event.
    if (sale == Sale::Sold) Open();
    if (sale == Sale::Unwritten) onSaleFailed();
}

Task<> WarehouseHandler::SellVehicle() {
    // Kept from before the sale, because the step to the previous car starts from the slot that
    // the sale empties.
    const int slot = persistent.GetPlayer().CurrentVehicleInventorySlotID;
    const Sale sale = co_await SellCurrentCar(persistent.stores, persistent.ledger);
    if (sale == Sale::Unwritten) onSaleFailed();
    if (sale != Sale::Sold) co_return;
    // The one before the car that is gone.
    if (const std::optional<int> previous = StepToCar(persistent.warehouse, slot, -1)) Choose(*previous);
}

void WarehouseHandler::Open() {
    ShowSellPrice(*selectedVehicleData->vehicleObject, *txt_buttonSellPrice, *txt_sellPrice);
}

void WarehouseHandler::Step(int step) {
    // Does nothing when there is no car to step to.
    if (const std::optional<int> slot = StepFromCurrent(persistent, step)) Choose(*slot);
}

void WarehouseHandler::Choose(int slot) {
    ShowWhileWritten(
        *this, ChooseCar(persistent, slot),
        [this] {
            // Comes before Open, which reads the price from this data's vehicleObject.
            selectedVehicleData->Init();
            Open();
        },
        onFailed);
}

void VehicleRename::UpdateVehicleInfo() {
    // One of the two handlers must be set; when both are, warehouseHandler wins.
    VehicleData& car = warehouseHandler ? *warehouseHandler->selectedVehicleData : *warehouseHandlerV2->vehicleData;
    vehicleName->SetText(car.GetVehicle().Name);
}

void VehicleRename::RenameSelectedVehicle() {
    // With only warehouseHandlerV2 set nothing happens here; that handler has a rename of its own.
    if (!warehouseHandler) return;
    VehicleData& car = *warehouseHandler->selectedVehicleData;
    ShowWhileWritten(
        *this, RenameCar(warehouseHandler->persistent, car, inputField->Text()),
        [this, &car] {
            UpdateVehicleInfo();
            car.Init();
        },
        warehouseHandler->onFailed);
}

void UI_DemoCarSelection::Step(int step) {
    const std::optional<int> slot = StepFromCurrent(persistent, step);
    if (slot)
        ShowWhileWritten(
            *this, ChooseCar(persistent, *slot), [this] { vehicleData->Init(); }, onFailed);
}

void UI_DealerCarSelection::Step(int step) {
    ownedCar->SetActive(sellMode);
    // Outside sell mode the step is ignored and the current car stays the same; only the dealer's
    // car is shown.
    if (!sellMode) return dealerCar->SetActive(true);
    UI_DemoCarSelection::Step(step);
}

std::vector<int> GarageDisplayManager::OtherCars() const {
    std::vector<int> slots;
    for (int i = 0; i < persistent.warehouse.SlotCount(); ++i) {
        // With four slots, of which 1 is free and 2 is current, the result is 0 and 3.
        const bool isCurrent = i == persistent.GetPlayer().CurrentVehicleInventorySlotID;
        if (!isCurrent && !persistent.warehouse.SlotAt(i)->IsFree()) slots.push_back(i);
    }
    return slots;
}

void GarageDisplayManager::FillSpots() {
    slotIndexList = OtherCars();
    for (size_t i = 0; i < displaySpots.size(); ++i) {
        VehicleData& spot = *displaySpots[i];
        // Done before the skip, so that spots without a car are hidden: two cars on three spots
        // turn the third off. Cars beyond the number of spots are not shown.
        spot.GetObject().SetActive(i < slotIndexList.size());
        if (i >= slotIndexList.size()) continue;
        // Set even on a spot that has not started, so that it finds its slot when it does.
        spot.displayIndex = slotIndexList[i];
        // One that has not started yet dresses itself.
        if (spot.initFinished) spot.Init();
    }
}

}  // namespace holeshot
