#pragma once

#include "engine/ui/control.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {

class UI_CustomLiverySelection;

/// The thumbnail of one livery.
class UI_CustomLiveryButton : public Component {
public:
    void SelectButton();

    Ref<UI_CustomLiverySelection> customLiverySelection;
    Ref<Label> liveryName;
    Ref<Image> paintBase;
    int SlotIndex = 0;
    /// Selected while this is the livery that the editor would open.
    Ref<Button> button;
    /// Active while the car wears it.
    Ref<Object> fittedMark;
};

/// Lists the player's own liveries, and puts one on the current car.
class UI_CustomLiverySelection : public Component {
public:
    explicit UI_CustomLiverySelection(PersistentPlayer& persistent) : persistent(persistent) {}

    void BuildButtons();
    /// Fits the livery, or at -1 takes it off, and writes the car with it.
    void SendLiveryToCar(int id);
    void HandleUnequip() { SendLiveryToCar(-1); }
    /// Adds an empty livery, without charging or saving.
    void BuyCustomLivery();

    PersistentPlayer& persistent;
    CustomLiveryInventory& inventory = persistent.customLiveryInventory;
    std::vector<Ref<UI_CustomLiveryButton>> buttons;
    /// Gives its object a UI_CustomLiveryButton, on itself or below.
    Template buttonTemplate;
    Ref<Object> buttonContainer;
    Ref<VehicleData> vehicleData;
    Ref<Button> editButton, unequipButton;
    /// Active while there is nothing to list.
    Ref<Object> emptyHint;
    /// A fitting that could not be written, and is undone.
    Event<> onFailed;

protected:
    void OnStart() override { BuildButtons(); }
    void OnFrame() override;
};

}  // namespace holeshot
