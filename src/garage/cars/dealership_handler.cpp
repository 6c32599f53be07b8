/*
 * Lists the models that are marked for the store, shows the price of the selected one and buys it.
 * The cost and the new car go into one deal for the ledger, and the outcome is told through
 * onBought or onFailed.
 */
#include "garage/cars/dealership_handler.h"

#include "core/number_text.h"
#include "engine/base/log.h"

namespace holeshot {
namespace {

Currency PriceOf(const VehicleObject& model) { return {.cash = model.priceCash, .gold = model.priceGold}; }

}  // namespace

void PriceTag::Show(int cash, int gold) const {
    cashParent->SetActive(cash > 0);
    goldParent->SetActive(gold > 0);
    // The plus stands only between two amounts: 5000 cash and 0 gold shows the cash alone.
    plusText->SetActive(cash > 0 && gold > 0);
    cashPriceText->SetText(ToStringWithSpaces(cash));
    goldPriceText->SetText(ToStringWithSpaces(gold));
}

void DealershipHandler::SetSelection(VehicleButtonInfo& button) {
    // Sets selectedButton, which BuyVehicle reads later.
    CarList::SetSelection(button);
    const VehicleObject& model = *button.vehicleObject;
    // canBuy decides which of the two buttons is seen; the player's funds decide only whether the
    // main one can be pressed.
    btn_buyMain->GetObject().SetActive(model.canBuy);
    btn_buyMain->interactable = persistent.GetPlayer().CanAfford(PriceOf(model));
    btn_buyLocked->GetObject().SetActive(!model.canBuy);
    price.Show(model.priceCash, model.priceGold);
    confirmPrice.Show(model.priceCash, model.priceGold);
    txt_engineStage->SetText("STAGE " + ToStringWithSpaces(model.stage));
    vehicleDataDealer->Init(model);
    onSelected(model);
}

Task<> DealershipHandler::BuyVehicle() {
    if (!selectedButton) co_return;
    const VehicleObject& model = *selectedButton->vehicleObject;
    // The button's state dates from the selection, so the funds are checked again. Stopping here
    // raises neither event.
    if (!model.canBuy || !persistent.ledger.CanPay(PriceOf(model))) co_return;
    Log("Player bought car: {} for {} cash and {} gold.", model.data.Name, model.priceCash, model.priceGold);
    // Only reported here; the slot is not passed on to the deal.
    Log("{}", persistent.warehouse.EmptySlotCount() > 0
                  ? "There are empty warehouse slots, so selecting the free slot"
                  : "No empty slots, so the car will be in the final inventory slot");

    Deal deal("Bought " + model.data.Name);
    deal.Costs(PriceOf(model)).GivesCar(persistent.stores, GetRandom(), model, "NEW CAR", /*becomesCurrent=*/true);
    // A second tap while this one is written must not buy a second car.
    btn_buyMain->interactable = false;
    const bool bought = co_await persistent.ledger.Run(std::move(deal));
    // The buy button is still off at this point; SetSelection sets it again by the funds of that
    // moment.
    bought ? onBought() : onFailed();
}

void DealershipHandler::OnStart() {
    // Taken by reference, because the buttons keep the address of the model.
    for (const VehicleObject& model : persistent.catalogues.vehicles.objects) {
        if (model.storeListed) {
            AddButton(model);
        } else {
            Log("Vehicle: {} was found but it not STORE LISTED, skipping.", model.data.Name);
        }
    }
    SortButtons();
}

}  // namespace holeshot
