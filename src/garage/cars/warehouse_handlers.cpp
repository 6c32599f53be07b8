#include "garage/cars/warehouse_handlers.h"

#include "core/number_text.h"
#include "engine/base/log.h"
#include "garage/cars/car_sale.h"

namespace holeshot {
namespace {

/// False when there is no car.
bool StepCurrentCar(PersistentPlayer& persistent, int step) {
    int& current = persistent.GetPlayer().CurrentVehicleInventorySlotID;
    const std::optional<int> slot = StepToCar(persistent.warehouse, current, step);
    if (slot) current = *slot;
    return slot.has_value();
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
        if (!slot.IsFree()) AddButton(warehouse.database[slot.vehicle.Id]).slotIndex = i;
    }
    SortButtons();
    // Opening the list must not swap the car the player drives: only a sale, which takes it away, moves to the first.
    const int current = persistent.GetPlayer().CurrentVehicleInventorySlotID;
    const auto driven =
        std::ranges::find(buttonList, current, [](VehicleButtonInfo* button) { return button->slotIndex; });
    driven == buttonList.end() ? SelectFirst() : (*driven)->OnPressed();
    sellButton->interactable = buttonList.size() > 1;
}

void WarehouseHandlerV2::SetSelection(VehicleButtonInfo& button) {
    CarList::SetSelection(button);
    SelectVehicle();
    vehicleData->Init();
    vehicleRatingValue->SetText(ToStringWithSpaces(button.rating));
    txt_power->SetText(ToStringWithSpaces(StockPower(*button.vehicleObject)));
    ShowSellPrice(*button.vehicleObject, *txt_buttonSellPrice, *txt_sellPrice);
    txt_vehiclePlayerGivenName->SetText(vehicleData->GetVehicle().Name);
}

void WarehouseHandlerV2::SelectVehicle() {
    if (!selectedButton) return LogError("No vehicle selected!");
    persistent.GetPlayer().CurrentVehicleInventorySlotID = selectedButton->slotIndex;
    // In turn with any deal still being written, whose cash the player's file also holds.
    persistent.ledger.Run(Deal("Chose a car"));
}

void WarehouseHandlerV2::RenameSelectedVehicle() {
    vehicleData->GetVehicle().Name = input_vehiclePlayerGivenName->Text();
    persistent.ledger.Run(std::move(Deal("Renamed a car").Touches(persistent.warehouse)));
    txt_vehiclePlayerGivenName->SetText(input_vehiclePlayerGivenName->Text());
}

Task<> WarehouseHandlerV2::SellVehicle() {
    const bool sold = co_await SellCurrentCar(persistent.stores, persistent.ledger);
    if (sold) Open();
}

Task<> WarehouseHandler::SellVehicle() {
    const int slot = persistent.GetPlayer().CurrentVehicleInventorySlotID;
    const bool sold = co_await SellCurrentCar(persistent.stores, persistent.ledger);
    if (!sold) co_return;
    persistent.GetPlayer().CurrentVehicleInventorySlotID = slot;
    PreviousVehicle();
}

void WarehouseHandler::Open() {
    ShowSellPrice(*selectedVehicleData->vehicleObject, *txt_buttonSellPrice, *txt_sellPrice);
}

void WarehouseHandler::Step(int step) {
    if (!StepCurrentCar(persistent, step)) return;
    persistent.ledger.Run(Deal("Chose a car"));
    selectedVehicleData->Init();
    Open();
}

void VehicleRename::UpdateVehicleInfo() {
    VehicleData& car = warehouseHandler ? *warehouseHandler->selectedVehicleData : *warehouseHandlerV2->vehicleData;
    vehicleName->SetText(car.GetVehicle().Name);
}

void VehicleRename::RenameSelectedVehicle() {
    if (!warehouseHandler) return;
    warehouseHandler->selectedVehicleData->GetVehicle().Name = inputField->Text();
    UpdateVehicleInfo();
    PersistentPlayer& persistent = warehouseHandler->persistent;
    persistent.ledger.Run(std::move(Deal("Renamed a car").Touches(persistent.warehouse)));
    warehouseHandler->selectedVehicleData->Init();
}

void UI_DemoCarSelection::Step(int step) {
    if (StepCurrentCar(persistent, step)) vehicleData->Init();
}

void UI_DealerCarSelection::Step(int step) {
    ownedCar->SetActive(sellMode);
    if (!sellMode) return dealerCar->SetActive(true);
    UI_DemoCarSelection::Step(step);
    persistent.ledger.Run(Deal("Chose a car"));
}

std::vector<int> GarageDisplayManager::OtherCars() const {
    std::vector<int> slots;
    for (int i = 0; i < persistent.warehouse.SlotCount(); ++i) {
        const bool isCurrent = i == persistent.GetPlayer().CurrentVehicleInventorySlotID;
        if (!isCurrent && !persistent.warehouse.SlotAt(i)->IsFree()) slots.push_back(i);
    }
    return slots;
}

void GarageDisplayManager::FillSpots() {
    slotIndexList = OtherCars();
    for (size_t i = 0; i < displaySpots.size(); ++i) {
        VehicleData& spot = *displaySpots[i];
        spot.GetObject().SetActive(i < slotIndexList.size());
        if (i >= slotIndexList.size()) continue;
        spot.displayIndex = slotIndexList[i];
        // One that has not started yet dresses itself.
        if (spot.initFinished) spot.Init();
    }
}

}  // namespace holeshot
