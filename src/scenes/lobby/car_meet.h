/*
 * Declares the one function that builds the car meet into a scene.
 */
#pragma once

#include "scenes/game_state.h"

namespace holeshot {

void BuildCarMeet(Scene& scene, GameState& game);

}  // namespace holeshot
