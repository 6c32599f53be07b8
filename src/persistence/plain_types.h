#pragma once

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
