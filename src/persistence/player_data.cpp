/*
 * Adds up the play times and records advert streaks on the player record.
 */
#include "persistence/player_data.h"

#include "engine/base/math.h"

namespace holeshot {

int PlayerData::CalculateTotalPlayTime() {
    const Player& player = Record();
    // The braces widen the first summand, so these four add up in 64 bits before the total is
    // limited to an int.
    return SaturatingAdd(player.TimeSpentGarage, int64_t{player.TimeSpentCruising} + player.TimeSpentRacing +
                                                     player.TimeSpentLivery + player.TimeSpentMeet);
}

void PlayerData::UseAd(int adIndex, int newCount) {
    std::vector<int>& streaks = Record().adStreak;
    if (adIndex < 0) return;
    // Cards skipped over start at 0, and the list is never shortened.
    if (adIndex >= std::ssize(streaks)) streaks.resize(adIndex + 1);
    streaks[adIndex] = newCount;
}

}  // namespace holeshot
