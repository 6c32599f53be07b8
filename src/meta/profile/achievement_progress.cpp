/*
 * Answers from the player's stores how far a goal has come, whether it is reached and whether its
 * reward was claimed. Nothing is cached, so each call reflects the stores as they are.
 */
#include "meta/profile/achievement_progress.h"

#include <set>

namespace holeshot {

int64_t MeasureProgress(AchievementType type, Stores& stores) {
    const Player& player = stores.playerData.Record();
    switch (type) {
        // Widened before the sum, so that two large counts cannot overflow an int.
        case AchievementType::RacesWon: return int64_t{player.RaceWinsPve} + player.RaceWinsPvp;
        case AchievementType::CashEarned: return player.TotalCashEarned;
        case AchievementType::VehiclesOwned: return stores.warehouse.UsedSlotCount();
        // Racing counts double.
        case AchievementType::TimePlayed:
            // 600 seconds of racing and 300 in the garage give 1500.
            return 2 * int64_t{player.TimeSpentRacing} + player.TimeSpentMeet + player.TimeSpentLivery +
                   player.TimeSpentGarage + player.TimeSpentCruising;
        case AchievementType::UniqueVehiclesOwned: {
            // The set keeps each model once: slots with ids 3, 3 and 7 count as 2.
            std::set<int> models;
            for (const VehicleSlot& slot : stores.warehouse.GetSlots()) {
                if (!slot.IsFree()) models.insert(slot.vehicle.Id);
            }
            return std::ssize(models);
        }
        default: return 0;
    }
}

bool IsReached(const AchievementProgress& goal, Stores& stores) {
    return goal.achievementType == AchievementType::AlwaysReached ||
           MeasureProgress(goal.achievementType, stores) >= goal.AmountNeeded;
}

const Achievement* FindClaim(const AchievementObject& achievement, Stores& stores) {
    const AchievementSlot* slot = stores.achievementInventory.FindById(achievement.data.Id);
    // A stored record whose reward is unclaimed counts as no claim. The pointer leads into the
    // inventory's slot, not to a copy.
    return slot && slot->achievement.rewardClaimed ? &slot->achievement : nullptr;
}

int CountClaimableAchievements(Stores& stores) {
    return static_cast<int>(std::ranges::count_if(stores.catalogues.achievements.objects, [&](const auto& achievement) {
        return achievement.data.Id > 0 && !FindClaim(achievement, stores) && IsReached(achievement.progress, stores);
    }));
}

}  // namespace holeshot
