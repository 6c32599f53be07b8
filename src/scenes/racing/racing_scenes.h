/*
 * Declares the builders that RegisterScenes ties to the racing scenes' names.
 */
#pragma once

#include "scenes/game_state.h"

namespace holeshot {

void BuildEventBrowser(Scene& scene, GameState& game);
void BuildDragStripScene(Scene& scene, GameState& game);

}  // namespace holeshot
