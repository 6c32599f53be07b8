#pragma once

#include "engine/scene/component.h"
#include "persistence/player.h"

// Types that only carry fields.

namespace holeshot {

/// Where a store keeps its file, and the token that scrambles it. Both are part of the file format.
struct StoreFile {
    std::string name;
    std::string token;
};

struct PlayerObject {
    Player data;
};

struct PlayerDataOld : Component {
    std::string username = "user";
    int level = 1;
    int xp = 0, yearJoined = 0, monthJoined = 0, dayJoined = 0, playtimeMinutes = 0, milesDriven = 0;
    int racesWon = 0, racesLost = 0, curCash = 0, curGems = 0, tickets = 0;
};

struct Settings {
    int quality = 0;
    float masterVolume = 0, musicVolume = 0;
    int FPS = 0;
    float resolution = 0;
};

struct SettingsObject {
    Settings data;
};

}  // namespace holeshot
