/*
 * Makes a button for each car, sorts the buttons by rating and shows the factory figures of the
 * one that is pressed. A press goes from the button to its handler's SetSelection, which is
 * virtual, so a derived list can add its own details. Derived lists call AddButton for their cars
 * first and SortButtons after that.
 */
#include "garage/cars/car_list.h"

#include "core/number_text.h"
#include "vehicle/vehicle_stat_math.h"

namespace holeshot {

void VehicleButtonInfo::OnPressed() {
    if (handler) handler->SetSelection(*this);
}

void VehicleButtonInfo::GetTier() {
    vehicleRanking->SetText(rating);
    vehicleTier->SetText(TierLetter(rating));
}

void VehicleButtonInfo::OnStart() {
    if (vehicleObject->icon) vehiclePreview->sprite = vehicleObject->icon;
}

void CarList::SetSelection(VehicleButtonInfo& button) {
    // The old border goes off before the new one comes on, so pressing the selected button again
    // leaves it lit.
    if (selectedButton) selectedButton->selectedBorder->SetActive(false);
    selectedButton = button;
    button.selectedBorder->SetActive(true);

    const VehicleObject& model = *button.vehicleObject;
    txt_modelName->SetText(model.data.Name);
    vehicleRatingChar->SetText(TierLetter(button.rating));
    vehicleRatingValue->SetText(button.rating);
    ShowRarityStars(*StarParent, model.rarity, starGold, starDiamond);
    // Indexed by region; at() throws when the list has no entry for it.
    countryFlag->sprite = flagData.flagSprites.at(static_cast<size_t>(model.vehicleRegion));
    txt_power->SetText(StockPower(model));
    txt_grip->SetText(ToStringWithSpaces(model.stockVehicleGrip));
    txt_shift->SetText(ToStringWithSpaces(model.stockShiftSpeed));
    txt_weight->SetText(ToStringWithSpaces(model.stockVehicleWeight + model.stockEngineWeight));
}

void CarList::SelectFirst() {
    if (!buttonList.empty()) buttonList.front()->OnPressed();
}

VehicleButtonInfo& CarList::AddButton(const VehicleObject& model) {
    Object& object = buttonContainer->Instantiate(buttonTemplate);
    object.name = model.data.Name;
    VehicleButtonInfo& button = *object.Get<VehicleButtonInfo>();
    button.handler = this;
    // Only the address is kept, so the model must outlive the button.
    button.vehicleObject = &model;
    button.rating = StockRating(model);
    button.nameText->SetText(model.data.Name);
    // Reads the rating, so it has to follow the line that sets it.
    button.GetTier();
    buttonList.emplace_back(button);
    return button;
}

void CarList::SortButtons() {
    // Lowest rating first, which is the one SelectFirst presses. Cars with equal ratings stay in
    // the order they were added.
    std::ranges::stable_sort(buttonList, {}, [](const VehicleButtonInfo* button) { return button->rating; });
    OrderSiblings(buttonList);
}

int CarList::StockPower(const VehicleObject& model) {
    return Truncate(Boosted(model.stockEnginePower, model.stockBoostMultiplier));
}

}  // namespace holeshot
