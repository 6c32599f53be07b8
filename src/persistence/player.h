#pragma once

#include "persistence/archive.h"

namespace holeshot {

struct Currency {
    int64_t cash = 0;
    int64_t gold = 0;
    int64_t keys = 0;
    int64_t experience = 0;
};

/// The account. The order of the fields is the order in the file.
struct Player {
    void Serialise(Archive& archive);

    /// Amounts stop at the limits of their fields instead of wrapping.
    void Receive(const Currency& amount);
    bool CanAfford(const Currency& price) const;
    /// Takes the whole price, or nothing when any of it is lacking.
    bool TryPay(const Currency& price);

    std::string Name;
    std::string Id;
    bool accountCreated = false;
    int CurrentVehicleInventorySlotID = 0;
    int CurrentCustomLiverySlotID = 0;
    /// A series id, despite the name.
    int CurrentActiveEventSlotID = 0;
    int CurrencyCash = 0;
    int CurrencyGold = 0;
    int CurrencyKeys = 0;
    int64_t TotalCashEarned = 0;
    int64_t TotalGarageValue = 0;
    int TotalCarsOwned = 0;
    int Experience = 0;
    int RaceWinsPve = 0;
    int RaceLossesPve = 0;
    int RaceWinsPvp = 0;
    int RaceLossesPvp = 0;
    int64_t DistanceDriven = 0;
    int TimeSpentGarage = 0;
    int TimeSpentCruising = 0;
    int TimeSpentRacing = 0;
    int TimeSpentLivery = 0;
    int TimeSpentMeet = 0;
    bool IsSuspected = false;
    bool IsBanned = false;
    /// The keys of the inbox messages that were claimed.
    std::vector<std::string> usedC;
    /// By advert card.
    std::vector<int> adStreak;
    int DaysClaimed = 0;
    int DaysMissed = 0;
    std::string FirstClaimedTime;
};

}  // namespace holeshot
