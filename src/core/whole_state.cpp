/*
 * Saves, loads and clears the stores by walking StoreTable, where each row's flags say which
 * operations include it. Saving and clearing gather their stores and hand them to CommitStores in
 * one go, while loading takes the stores one after another.
 */
#include "core/whole_state.h"

namespace holeshot {
namespace {

// Both the sink and a row's text are optional.
void Show(const StatusSink& status, const char* line) {
    if (status && line) status(line);
}

// Applied before a whole save and after a whole load: 1,200,000,000 becomes 1,000,000,000.
// CommitStores on its own does not apply it.
void CapCash(Stores& stores) {
    int& cash = stores.playerData.Record().CurrencyCash;
    cash = std::min(cash, kCashCap);
}

}  // namespace

Task<bool> CommitStores(Stores& stores, std::vector<Store*> touched) {
    return CommitTogether(stores.codec, std::move(touched));
}

Task<bool> SaveWholeState(Stores& stores, StatusSink status) {
    CapCash(stores);
    std::vector<Store*> whole;
    for (const StoreRow& row : StoreTable()) {
        if (!row.wholeState) continue;
        Show(status, row.saving);
        whole.push_back(&row.of(stores));
    }
    const bool saved = co_await CommitStores(stores, std::move(whole));
    Show(status, "Everything saved! Finalizing stuff (this takes a bit longer)...");
    co_return saved;
}

Task<bool> LoadWholeState(Stores& stores, StatusSink status) {
    for (const StoreRow& row : StoreTable()) {
        if (!row.wholeState) continue;
        Show(status, row.loading);
        co_await row.of(stores).Load();
    }
    Show(status, "Everything loaded! Finalizing stuff (this takes a bit longer)...");
    // These two steps wait until the last store has loaded, because they work on the loaded data.
    // Their changes stay in memory until the next save.
    CapCash(stores);
    stores.RepairPlayerChoices();
    co_return true;
}

Task<bool> ClearForNewAccount(Stores& stores) {
    // The old account may yet be rescued by hand, whatever befell its player file.
    for (const StoreRow& row : StoreTable()) {
        // Copies more than is emptied: a store of the whole state gets a copy even if it is not
        // cleared. This loop ends before the first Empty, so a failed copy leaves the stores
        // untouched.
        if (!row.wholeState && !row.cleared) continue;
        const bool kept = co_await row.of(stores).KeepCopyOfFile();
        if (!kept) co_return false;
    }
    const std::vector<Store*> cleared = stores.Where(&StoreRow::cleared);
    for (Store* store : cleared) store->Empty();
    const bool saved = co_await CommitStores(stores, cleared);
    co_return saved;
}

}  // namespace holeshot
