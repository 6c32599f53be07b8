#pragma once

#include "scenes/scene_shell.h"

namespace holeshot {

/// Fills the deck's bays with the town's racers, around the player's own car: those that `camera` shows first at once.
void ParkCars(SceneShell& shell, int baysEachSide, const Camera& camera);

}  // namespace holeshot
