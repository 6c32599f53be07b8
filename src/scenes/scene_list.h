#pragma once

#include "scenes/game_state.h"

namespace holeshot {

/// Every scene of the game. The start scene has index 0.
void RegisterScenes(Scenes& scenes, GameState& game);

}  // namespace holeshot
