#include "core/whole_state.h"

#include <array>

namespace holeshot {
namespace {

struct Step {
    Store& store;
    /// Null for no status line.
    const char* saving;
    const char* loading;
};

/// The paint, flame and body-kit stores are not here: the screens that use them load and save them.
std::array<Step, 18> Steps(Stores& s) {
    return {{
        {s.playerData, "Saving Player...", "Loading Player..."},
        {s.warehouse, "Saving Warehouse...", "Loading Warehouse..."},
        {s.engineInventory, "Saving Engine Storage...", "Loading Engine Storage..."},
        {s.inductionInventory, "Saving Induction Storage...", "Loading Induction Storage..."},
        {s.boltOnInventory, "Saving Bolt-Ons Storage...", "Loading Bolt-Ons Storage..."},
        {s.spoilerInventory, "Saving Spoiler Storage...", "Loading Spoiler Storage..."},
        {s.accessoryInventory, "Saving Accessory Storage...", "Loading Accessory Storage..."},
        {s.exhaustTipInventory, "Saving Exhaust Tip Storage...", "Loading Exhaust Tip Storage..."},
        {s.neonInventory, "Saving Neon Storage...", "Loading Neon Storage..."},
        {s.windowTintInventory, "Saving Window Tint Storage...", "Loading Window Tint Storage..."},
        {s.liveryInventory, "Saving Livery Storage...", "Loading Livery Storage..."},
        {s.customLiveryInventory, "Saving Custom Livery Storage...", "Loading Custom Livery Storage..."},
        {s.rimInventory, "Saving Rim Storage...", "Loading Rim Storage..."},
        {s.tireDesignInventory, "Saving Tire Design Storage...", "Loading Tire Design Storage..."},
        {s.achievementInventory, "Saving Achievement Storage...", "Loading Achievement Storage..."},
        {s.progressInventory, "Saving Progress Storage...", "Loading Progress Storage..."},
        {s.crateInventory, "Saving Crate Storage...", "Loading Crate Storage..."},
        {s.inbox, nullptr, nullptr},
    }};
}

std::array<Store*, 10> AccountStores(Stores& s) {
    return {&s.playerData,        &s.warehouse,        &s.engineInventory,     &s.inductionInventory,
            &s.boltOnInventory,   &s.spoilerInventory, &s.tireDesignInventory, &s.achievementInventory,
            &s.progressInventory, &s.crateInventory};
}

void Show(const StatusSink& status, const char* line) {
    if (status && line) status(line);
}

void CapCash(Stores& stores) {
    int& cash = stores.playerData.Record().CurrencyCash;
    cash = std::min(cash, kCashCap);
}

}  // namespace

Task<bool> SaveWholeState(Stores& stores, StatusSink status) {
    CapCash(stores);
    bool allSaved = true;
    const auto steps = Steps(stores);
    for (const Step& step : steps) {
        Show(status, step.saving);
        const bool saved = co_await step.store.Save();
        allSaved &= saved;
    }
    Show(status, "Everything saved! Finalizing stuff (this takes a bit longer)...");
    co_return allSaved;
}

Task<bool> CommitStores(Stores& stores, std::vector<Store*> touched) {
    CapCash(stores);
    bool allSaved = true;
    for (Store* store : touched) {
        const bool saved = co_await store->Save();
        allSaved &= saved;
    }
    co_return allSaved;
}

Task<bool> LoadWholeState(Stores& stores, StatusSink status) {
    const auto steps = Steps(stores);
    for (const Step& step : steps) {
        Show(status, step.loading);
        co_await step.store.Load();
    }
    Show(status, "Everything loaded! Finalizing stuff (this takes a bit longer)...");
    CapCash(stores);
    stores.RepairPlayerChoices();
    co_return true;
}

Task<bool> ClearForNewAccount(Stores& stores) {
    const auto cleared = AccountStores(stores);
    // Only the player file was lost, so the rest of that account may yet be rescued by hand.
    if (stores.playerData.FileIsDamaged()) {
        for (Store* store : cleared) {
            const bool kept = co_await store->KeepCopyOfFile();
            if (!kept) co_return false;
        }
    }
    bool allSaved = true;
    for (Store* store : cleared) {
        const bool saved = co_await store->ClearData();
        allSaved &= saved;
    }
    co_return allSaved;
}

}  // namespace holeshot
