#pragma once

#include "stores/cars/vehicle_object.h"

namespace holeshot {

/// The saved state of one achievement. The order of the fields is the order in the file.
struct Achievement {
    void Serialise(Archive& archive);

    int Id = -1;
    bool unlocked = false;
    bool rewardClaimed = false;
    // Local time.
    int dayUnlocked = 0;
    int monthUnlocked = 0;
    int yearUnlocked = 0;
    int hourUnlocked = 0;
    int minuteUnlocked = 0;
};

enum class AchievementType {
    None,
    RacesWon,
    RaceTimeQuarterMile,
    RaceTimeHalfMile,
    RaceTimeMile,
    SpeedReached,
    CashEarned,
    GoldEarned,
    VehiclesOwned,
    UniqueVehiclesOwned,
    TimePlayed,
    AlwaysReached
};

struct AchievementProgress {
    AchievementType achievementType = AchievementType::None;
    int AmountNeeded = 0;
    bool boolCheck = false;
};

struct AchievementObject {
    Achievement CreateAchievement() const { return {data.Id, data.unlocked, data.rewardClaimed}; }
    AchievementProgress CreateAchievementProgress() const { return {}; }

    TexturePtr achievementIcon;
    std::string achievementName = "New Achievement";
    std::string achievementDescription = "New Achievement Description";
    bool secret = false;
    int rewardMoney = 0;
    int rewardGold = 0;
    int rewardKeys = 0;
    int rewardXP = 0;
    const VehicleObject* rewardVehicle = nullptr;
    TexturePtr rewardBadge;
    Achievement data;
    AchievementProgress progress;
};

/// Entry 0 is a placeholder that is never listed, since a slot cannot hold id 0.
struct AchievementDatabase : Database<AchievementObject> {
    /// Leaves every id alone if one is ahead of its position, which means that an entry was removed.
    void UpdateID();
};

}  // namespace holeshot
