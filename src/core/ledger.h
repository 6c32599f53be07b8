#pragma once

#include <deque>
#include <memory>

#include "core/whole_state.h"

namespace holeshot {

/// One change to what the player owns: what it costs, what it pays, what it does and which stores it writes.
class Deal {
public:
    explicit Deal(std::string what) : what(std::move(what)) {}

    Deal& Costs(const Currency& amount) {
        price = amount;
        return *this;
    }
    /// Adds to what the deal pays.
    Deal& Pays(const Currency& amount) {
        income = {.cash = income.cash + amount.cash,
                  .gold = income.gold + amount.gold,
                  .keys = income.keys + amount.keys,
                  .experience = income.experience + amount.experience};
        return *this;
    }
    /// Runs after the price is taken, before anything is written; changes run in the order given.
    Deal& Does(std::function<void()> doing) {
        changes.push_back(std::move(doing));
        return *this;
    }
    /// A new car of the model with stock choices drawn at random, which may become the current car.
    Deal& GivesCar(Stores& stores, Random& random, const VehicleObject& model, std::string name, bool becomesCurrent);
    /// The car as it was made.
    Deal& GivesCar(Stores& stores, const VehicleObject& model, Vehicle car, bool becomesCurrent);
    /// A store that the change writes. The player's record is always written.
    Deal& Touches(Store& store) {
        if (std::ranges::find(touched, &store) == touched.end()) touched.push_back(&store);
        return *this;
    }
    /// Every store that the whole state saves, for a change that makes a new account.
    Deal& TouchesWholeState(Stores& stores);

private:
    friend class Ledger;

    std::string what;
    Currency price, income;
    std::vector<std::function<void()>> changes;
    std::vector<Store*> touched;
};

/// The books: every purchase, sale, fitting, reward and gift runs here. It checks that the player can pay, pays,
/// applies the change, logs it and writes every store it touched as one transaction. Commits run one after
/// another, so that each finds the last one written.
class Ledger {
public:
    explicit Ledger(Stores& stores) : stores(stores) {}
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    /// The change is made at once. The Task tells whether it was written; when it was not, or when the player
    /// could not pay, everything it touched is as before, and so is every deal that was made after it.
    Task<bool> Run(Deal deal);
    /// True when the player holds the whole price.
    bool CanPay(const Currency& price) const { return stores.playerData.Record().CanAfford(price); }

    /// The line that each deal logs, with what was actually paid and received.
    static constexpr const char* kEntry = "Books: {} paid {} cash {} gold {} keys, received {} cash {} gold {} keys";

private:
    struct Pending {
        std::string what;
        std::vector<Store*> touched;
        std::vector<std::function<void()>> undo;
        bool cancelled = false;
    };

    Task<bool> CommitInTurn(Task<bool> previous, std::shared_ptr<Pending> pending);
    /// Puts back this deal and every one after it, latest first.
    void UndoFrom(const Pending& failed);

    Stores& stores;
    std::deque<std::shared_ptr<Pending>> inFlight;
    Task<bool> lastCommit;
};

}  // namespace holeshot
