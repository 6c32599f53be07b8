/*
 * Lists the liveries of the inventory as thumbnails, and fits the chosen one to the current car
 * through a deal on the ledger. Two slot ids are kept apart: the player's current one, which the
 * editor would open, and the vehicle's, which becomes -1 when the livery is taken off. The marks
 * and buttons are set again from these two on each frame, so a change of either shows without any
 * call to this class.
 */
#include "livery/ui_custom_livery_selection.h"

#include "livery/layer_baker.h"

namespace holeshot {

void UI_CustomLiveryButton::SelectButton() { customLiverySelection->SendLiveryToCar(SlotIndex); }

void UI_CustomLiverySelection::BuildButtons() {
    buttonContainer->DestroyChildrenNow();
    buttons.clear();
    // Slot 0 gets no thumbnail: with a SlotCount of 3, the buttons stand for slots 1 and 2, and
    // buttons[0] holds slot 1.
    for (int id = 1; id < inventory.SlotCount(); ++id) {
        auto& thumbnail = *buttonContainer->Instantiate(buttonTemplate).GetInChildren<UI_CustomLiveryButton>();
        const std::string& name = inventory.SlotAt(id)->customLivery.LiveryName;
        inventory.LoadTexture(id, 0, /*composite=*/true, thumbnail.paintBase->sprite);
        thumbnail.customLiverySelection = this;
        thumbnail.SlotIndex = id;
        thumbnail.liveryName->SetText(name);
        thumbnail.GetObject().name = "Button " + name;
        buttons.emplace_back(thumbnail);
    }
    emptyHint->SetActive(buttons.empty());
}

void UI_CustomLiverySelection::SendLiveryToCar(int id) {
    Deal deal(id > 0 ? "Chose a livery" : "Took off a livery");
    // Taking one off keeps it as the one that the editor opens.
    deal.Touches(persistent.warehouse).Does([this, id] {
        vehicleData->GetVehicle().CustomLiveryID = id;
        if (id > 0) persistent.GetPlayer().CurrentCustomLiverySlotID = id;
    });
    ShowWhileWritten(
        *this, persistent.ledger.Run(std::move(deal)), [this] { vehicleData->Init(); }, onFailed);
}

void UI_CustomLiverySelection::BuyCustomLivery() { inventory.AddCustomLiveryToInventory(kLiveryLayers, "New Livery"); }

void UI_CustomLiverySelection::OnFrame() {
    const int chosen = persistent.GetPlayer().CurrentCustomLiverySlotID;
    const int fitted = vehicleData->GetVehicle().CustomLiveryID;
    for (UI_CustomLiveryButton* thumbnail : buttons) {
        thumbnail->button->SetSelected(thumbnail->SlotIndex == chosen);
        thumbnail->fittedMark->SetActive(thumbnail->SlotIndex == fitted);
    }
    editButton->interactable = IsEditable(inventory, chosen);
    // Fitted ids start at 1, so both 0 and -1 leave nothing to take off.
    unequipButton->interactable = fitted >= 1;
}

}  // namespace holeshot
