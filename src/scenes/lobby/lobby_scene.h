/*
 * Declares the function that builds the multiplayer lobby into a scene.
 */
#pragma once

#include "scenes/game_state.h"

namespace holeshot {

void BuildLobbyScene(Scene& scene, GameState& game);

}  // namespace holeshot
