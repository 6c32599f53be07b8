#pragma once

#include "engine/scene/component.h"

// Types that only carry fields, or do nothing.

namespace holeshot {

struct PlayerDataOld : Component {
    std::string username = "user";
    int level = 1;
    int xp = 0, yearJoined = 0, monthJoined = 0, dayJoined = 0, playtimeMinutes = 0, milesDriven = 0;
    int racesWon = 0, racesLost = 0, curCash = 0, curGems = 0, tickets = 0;
};

struct AchievementHandler : Component {
    void CheckAchievements() {}
};

}  // namespace holeshot
