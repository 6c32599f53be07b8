/*
 * Applies each deal to the player's data in memory at once, then writes the touched stores in the
 * background, one deal after another. Run keeps an undo step for each touched store before
 * changing anything and queues the deal in inFlight. CommitInTurn waits for the deal before it,
 * and a failed write makes UndoFrom roll back that deal and the later ones built on it.
 */
#include "core/ledger.h"

#include "engine/base/log.h"

namespace holeshot {
namespace {

Task<bool> Refused() { co_return false; }

// A snapshot of the three balances. The log works from differences between snapshots, so it shows
// what really moved.
struct Purse {
    explicit Purse(const Player& player)
        : cash(player.CurrencyCash), gold(player.CurrencyGold), keys(player.CurrencyKeys) {}
    int64_t cash, gold, keys;
};

}  // namespace

Deal& Deal::GivesCar(Stores& stores, Random& random, const VehicleObject& model, std::string name,
                     bool becomesCurrent) {
    return GivesCar(stores, model, NewCar(model, std::move(name), random), becomesCurrent);
}

Deal& Deal::GivesCar(Stores& stores, const VehicleObject& model, Vehicle car, bool becomesCurrent) {
    VehicleInventory& warehouse = stores.warehouse;
    // A model's first car starts its kit store empty, and that is written with the car. A kit store with a file is left
    // out, since it may not be loaded.
    Touches(warehouse);
    if (!model.kitInventory->HasFile()) Touches(*model.kitInventory);
    return Does([&stores, &warehouse, &model, car = std::move(car), becomesCurrent] {
        // Asked before the car is added, while the next slot is still the one that it will take.
        if (becomesCurrent) stores.playerData.Record().CurrentVehicleInventorySlotID = warehouse.NextSlotID();
        warehouse.AddRemoveItem(model, car, /*isReward=*/true);
    });
}

Deal& Deal::TouchesWholeState(Stores& stores) {
    for (const StoreRow& row : StoreTable()) {
        if (row.wholeState) Touches(row.of(stores));
    }
    return *this;
}

Task<bool> Ledger::Run(Deal deal) {
    Player& player = stores.playerData.Record();
    // A refusal comes before any store is touched and stays out of the commit queue.
    if (!player.CanAfford(deal.price)) {
        Log("Books: {} refused, the player cannot pay", deal.what);
        return Refused();
    }
    deal.Touches(stores.playerData);
    auto pending = std::make_shared<Pending>();
    pending->what = deal.what;
    // The undo steps must be taken before TryPay, or they would restore a state with the price
    // already gone.
    for (Store* store : deal.touched) {
        pending->touched.push_back(store);
        pending->undo.push_back(store->Keep());
    }

    // With 100 cash, a price of 30 and an income of 50, the snapshots hold 100, 70 and 120, logged
    // as 30 paid and 50 received.
    const Purse before(player);
    player.TryPay(deal.price);
    const Purse paid(player);
    player.Receive(deal.income);
    const Purse after(player);
    for (const auto& change : deal.changes) change();
    Log(kEntry, deal.what, before.cash - paid.cash, before.gold - paid.gold, before.keys - paid.keys,
        after.cash - paid.cash, after.gold - paid.gold, after.keys - paid.keys);

    // Must be listed before its commit starts, since CommitInTurn and UndoFrom look for it there.
    inFlight.push_back(pending);
    lastCommit = CommitInTurn(lastCommit, std::move(pending));
    return lastCommit;
}

Task<bool> Ledger::CommitInTurn(Task<bool> previous, std::shared_ptr<Pending> pending) {
    if (previous.IsRunning()) {
        // Its failure has already undone this deal, if it had to.
        const bool earlier = co_await previous;
        static_cast<void>(earlier);
    }
    bool committed = false;
    // A deal cancelled while it waited has already been rolled back. Writing is skipped and its
    // Task gives false.
    if (!pending->cancelled) {
        committed = co_await CommitStores(stores, pending->touched);
        if (!committed) UndoFrom(*pending);
    }
    std::erase(inFlight, pending);
    co_return committed;
}

void Ledger::UndoFrom(const Pending& failed) {
    const auto first = std::ranges::find(inFlight, &failed, &std::shared_ptr<Pending>::get);
    // If A fails while B and C wait, C is undone first, then B, then A. Each undo restores the
    // state from before its own deal, which still contains the earlier ones, so going forwards
    // would bring A's changes back.
    for (auto later = inFlight.end(); later != first;) {
        Pending& undone = **--later;
        for (auto step = undone.undo.rbegin(); step != undone.undo.rend(); ++step) (*step)();
        undone.cancelled = true;
        LogError("Books: {} could not be written, and was undone", undone.what);
    }
}

}  // namespace holeshot
