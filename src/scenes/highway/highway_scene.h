/*
 * Declares the one call that builds the highway into a scene.
 */
#pragma once

#include "scenes/game_state.h"

namespace holeshot {

void BuildHighwayScene(Scene& scene, GameState& game);

}  // namespace holeshot
