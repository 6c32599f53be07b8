/*
 * Sells a crate: it draws a prize by tier, puts the cost and the prize into one Deal and shows the
 * prize on the unbox card. BuyCrate checks the gold and Draw does the rest, with a Grant overload
 * for each type of prize. The card is shown before the save is known, so a failed save hides it
 * again. The same tiers supply the odds text and the pictures that the shop card cycles through.
 */
#include "meta/crates/crate_handler.h"

#include "core/number_text.h"
#include "engine/base/log.h"

namespace holeshot {

// The rates are laid end to end from 0. With 70 and 25, rolls 0 to 69 give tier 1, 70 to 94 tier
// 2, and 95 to 99 tier 3.
const std::vector<CratePrize>& TierFor(const CrateObject& crate, int roll) {
    if (roll < crate.dropRateForTier1) return crate.itemsTier1;
    return roll < crate.dropRateForTier1 + crate.dropRateForTier2 ? crate.itemsTier2 : crate.itemsTier3;
}

CratePrize DrawPrize(const CrateObject& crate, Random& random) {
    return random.Pick(TierFor(crate, random.Range(0, 100)));
}

std::string OddsText(const CrateObject& crate) {
    std::string text;
    int tier = 0;
    for (const int chance : {crate.dropRateForTier1, crate.dropRateForTier2, crate.DropRateForTier3()}) {
        // Counted before the check, so a tier that is left out does not renumber the next. Chances
        // of 0, 80 and 20 are listed as tiers 2 and 3.
        ++tier;
        if (chance != 0) text += fmt::format("{}Tier {} Chance: {}%", text.empty() ? "" : "\n", tier, chance);
    }
    return text;
}

void CrateHandler::OnStart() {
    goldPriceText->SetText(ToStringWithSpaces(crateObject.goldCost));
    // The crate's own picture comes first, followed by the prizes of tier 3 only.
    previewSprites = {crateObject.crateDesign};
    for (const CratePrize& prize : crateObject.itemsTier3) {
        previewSprites.push_back(std::visit([](const auto* item) { return item->icon; }, prize));
    }
    ShowPreview(0);
}

void CrateHandler::OnEnable() {
    constexpr float kHoldSeconds = 2.5f;
    // The task is kept because it has no end of its own; OnDisable stops it through this handle.
    previews = CyclePreviews(kHoldSeconds);
}

void CrateHandler::BuyCrate() {
    if (isOpeningCrate) return Log("Crate is already being opened");
    if (persistent.ledger.CanPay({.gold = crateObject.goldCost})) Draw();
}

Task<> CrateHandler::Draw() {
    isOpeningCrate = true;
    Log("Drawing...");
    Deal deal("Opened " + crateObject.name);
    deal.Costs({.gold = crateObject.goldCost});
    const CratePrize prize = DrawPrize(crateObject, GetRandom());
    // The visit picks the Grant overload from the type the prize holds, so a new kind of prize
    // needs an overload of its own.
    std::visit([&](const auto* drawn) { Grant(deal, *drawn); }, prize);
    Task<bool> commit = persistent.ledger.Run(std::move(deal));
    const bool givesCar = std::holds_alternative<const VehicleObject*>(prize);
    // The scene's car is set up again because a car prize becomes the current one. After a failed
    // save it is done once more, for the car that was current before.
    if (givesCar) vehicleData->Init();
    isOpeningCrate = false;
    const bool opened = co_await commit;
    if (opened) co_return;
    // The gold and the prize are back as they were, so the prize is not shown as won.
    crateUnboxCard->view->Hide();
    if (givesCar) vehicleData->Init();
    onFailed();
}

// The three kinds of part differ only in their store and in the card's method, which is passed as
// a member pointer. The store is changed by a step of the deal, while the card is shown straight
// away.
template <class Part>
void CrateHandler::GrantPart(Deal& deal, const Part& part, ItemStore<Part>& store,
                             void (CrateUnboxCard::*show)(TexturePtr, const Part&)) {
    Log("Received {}!", part.partName);
    // The step holds references, so the store and the part must still exist when the deal runs.
    deal.Touches(store).Does([&store, &part] { store.AddRemoveItem(part.data, 1); });
    drawnSprite = part.icon;
    std::invoke(show, *crateUnboxCard, drawnSprite, part);
}

void CrateHandler::Grant(Deal& deal, const EngineObject& part) {
    GrantPart(deal, part, persistent.engineInventory, &CrateUnboxCard::ShowEngineReward);
}

void CrateHandler::Grant(Deal& deal, const InductionObject& part) {
    GrantPart(deal, part, persistent.inductionInventory, &CrateUnboxCard::ShowInductionReward);
}

void CrateHandler::Grant(Deal& deal, const BoltOnObject& part) {
    GrantPart(deal, part, persistent.boltOnInventory, &CrateUnboxCard::ShowBoltOnReward);
}

void CrateHandler::Grant(Deal& deal, const VehicleObject& car) {
    Log("Received {}!", car.data.Name);
    // The slot count only chooses the log line; the deal is told the same either way.
    if (persistent.warehouse.EmptySlotCount() == 0) {
        Log("No empty slots, so the rewarded car will be in the final inventory slot");
    } else {
        Log("There are empty warehouse slots, so selecting the free slot");
    }
    deal.GivesCar(persistent.stores, GetRandom(), car, "Reward", /*becomesCurrent=*/true);
    drawnSprite = car.icon;
    crateUnboxCard->ShowVehicleReward(drawnSprite, car);
}

void CheckCrateRewards::ShowCrateRewards(const CrateHandler& crate) {
    descriptionText->SetText(OddsText(crate.crateObject));
    popUpView->Show();
}

}  // namespace holeshot
