#pragma once

#include "engine/ui/text_field.h"
#include "garage/cars/car_list.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {

/// The warehouse as a list. The car that is selected is the current car.
class WarehouseHandlerV2 : public CarList {
public:
    using CarList::CarList;

    /// Lists the cars anew, and selects the current one, or the first when it is gone.
    void Open();
    void SetSelection(VehicleButtonInfo& button) override;
    void SelectVehicle();
    void RenameSelectedVehicle();
    Task<> SellVehicle();

    Ref<VehicleData> vehicleData;
    Ref<Label> txt_buttonSellPrice, txt_sellPrice, txt_vehiclePlayerGivenName;
    Ref<TextField> input_vehiclePlayerGivenName;
    /// Disabled for the last car.
    Ref<Button> sellButton;
    /// A choice or a name that could not be written, and is undone.
    Event<> onFailed;
    /// A sale that could not be written: the car is still there, and unpaid.
    Event<> onSaleFailed;
};

/// The warehouse one car at a time.
class WarehouseHandler : public Component {
public:
    explicit WarehouseHandler(PersistentPlayer& persistent) : persistent(persistent) {}

    /// Shows the price of the car on show, the current one.
    void Open();
    void NextCar() { Step(1); }
    void PreviousVehicle() { Step(-1); }
    Task<> SellVehicle();

    PersistentPlayer& persistent;
    Ref<VehicleData> selectedVehicleData;
    Ref<Label> txt_buttonSellPrice, txt_sellPrice;
    /// A choice or a name, here or on its name plate, that could not be written, and is undone.
    Event<> onFailed;
    /// A sale that could not be written: the car is still there, and unpaid.
    Event<> onSaleFailed;

private:
    void Step(int step);
    void Choose(int slot);
};

/// Shows the name of the car that either warehouse screen has on show, and renames it on the stepping screen.
class VehicleRename : public Component {
public:
    void UpdateVehicleInfo();
    void RenameSelectedVehicle();

    Ref<WarehouseHandler> warehouseHandler;
    Ref<WarehouseHandlerV2> warehouseHandlerV2;
    Ref<Label> vehicleName;
    Ref<TextField> inputField;

protected:
    void OnStart() override { UpdateVehicleInfo(); }
};

/// Makes the next or the previous owned car the current one.
class UI_DemoCarSelection : public Component {
public:
    explicit UI_DemoCarSelection(PersistentPlayer& persistent) : persistent(persistent) {}

    void NextCar() { Step(1); }
    void PreviousCar() { Step(-1); }

    Ref<VehicleData> vehicleData;
    /// A choice that could not be written, and is undone.
    Event<> onFailed;

protected:
    virtual void Step(int step);

    PersistentPlayer& persistent;
};

/// In a showroom that also buys cars: steps through the player's while selling, and otherwise shows the dealer's.
class UI_DealerCarSelection : public UI_DemoCarSelection {
public:
    using UI_DemoCarSelection::UI_DemoCarSelection;

    bool sellMode = false;
    Ref<Object> ownedCar, dealerCar;

protected:
    void Step(int step) override;
};

/// Stands the player's other cars on the garage's display spots.
class GarageDisplayManager : public Component {
public:
    explicit GarageDisplayManager(PersistentPlayer& persistent) : persistent(persistent) {}

    std::vector<Ref<VehicleData>> displaySpots;
    std::vector<int> slotIndexList;

protected:
    void OnCreate() override { FillSpots(); }
    /// Cars are bought, sold and swapped in the garage itself.
    void OnFrame() override {
        if (OtherCars() != slotIndexList) FillSpots();
    }

private:
    std::vector<int> OtherCars() const;
    void FillSpots();

    PersistentPlayer& persistent;
};

}  // namespace holeshot
