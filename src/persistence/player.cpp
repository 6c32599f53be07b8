/*
 * Lists the account's saved fields and applies amounts to its balances. A payment is a receipt of
 * negated amounts, so TryPay asks CanAfford before it calls Receive.
 */
#include "persistence/player.h"

#include "engine/base/math.h"

namespace holeshot {

void Player::Serialise(Archive& archive) {
    // Renaming a member changes its key, and files saved under the old one then fail to load.
    SAVED_FIELD(Name);
    SAVED_FIELD(Id);
    SAVED_FIELD(accountCreated);
    SAVED_FIELD(CurrentVehicleInventorySlotID);
    SAVED_FIELD(CurrentCustomLiverySlotID);
    SAVED_FIELD(CurrentActiveEventSlotID);
    SAVED_FIELD(CurrencyCash);
    SAVED_FIELD(CurrencyGold);
    SAVED_FIELD(CurrencyKeys);
    SAVED_FIELD(TotalCashEarned);
    SAVED_FIELD(TotalGarageValue);
    SAVED_FIELD(TotalCarsOwned);
    SAVED_FIELD(Experience);
    SAVED_FIELD(RaceWinsPve);
    SAVED_FIELD(RaceLossesPve);
    SAVED_FIELD(RaceWinsPvp);
    SAVED_FIELD(RaceLossesPvp);
    SAVED_FIELD(DistanceDriven);
    SAVED_FIELD(TimeSpentGarage);
    SAVED_FIELD(TimeSpentCruising);
    SAVED_FIELD(TimeSpentRacing);
    SAVED_FIELD(TimeSpentLivery);
    SAVED_FIELD(TimeSpentMeet);
    SAVED_FIELD(IsSuspected);
    SAVED_FIELD(IsBanned);
    SAVED_FIELD(usedC);
    SAVED_FIELD(adStreak);
    SAVED_FIELD(DaysClaimed);
    SAVED_FIELD(DaysMissed);
    SAVED_FIELD(FirstClaimedTime);
}

void Player::Receive(const Currency& amount) {
    CurrencyCash = SaturatingAdd(CurrencyCash, amount.cash);
    CurrencyGold = SaturatingAdd(CurrencyGold, amount.gold);
    CurrencyKeys = SaturatingAdd(CurrencyKeys, amount.keys);
    Experience = SaturatingAdd(Experience, amount.experience);
}

bool Player::CanAfford(const Currency& price) const {
    // A price of zero or less is covered even by a negative balance. The comparison runs in 64
    // bits, so a price beyond the range of int is simply not covered.
    const auto covers = [](int held, int64_t asked) { return asked <= 0 || held >= asked; };
    return covers(CurrencyCash, price.cash) && covers(CurrencyGold, price.gold) && covers(CurrencyKeys, price.keys);
}

bool Player::TryPay(const Currency& price) {
    if (!CanAfford(price)) return false;
    // Experience is neither checked nor taken, so a price that carries some leaves it as it was.
    Receive({.cash = -price.cash, .gold = -price.gold, .keys = -price.keys});
    return true;
}

}  // namespace holeshot
