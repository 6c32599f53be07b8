#pragma once

#include "scenes/scene_shell.h"

namespace holeshot {

/// One tab of the workshop: its panel, and what it puts on the strip. Both are active only while it is open.
struct Bench {
    SceneShell& shell;
    Object& panel;
    Object& rig;
};

// Each gives the object that the camera should follow.
Object& BuildTestCarBench(const Bench& bench);
Object& BuildEngineBench(const Bench& bench, VehicleData& playerCar);
Object& BuildCourseBench(const Bench& bench, VehicleData& playerCar);
Object& BuildStatisticsBench(const Bench& bench);
Object& BuildSamplesBench(const Bench& bench);
/// Pieces of screens that no screen of the game uses, each working on the player's own data.
Object& BuildShelfBench(const Bench& bench);

}  // namespace holeshot
