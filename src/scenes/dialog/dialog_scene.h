#pragma once

#include "scenes/game_state.h"

namespace holeshot {

/// The tutorial's dialog box, which is added over another scene.
void BuildDialogScene(Scene& scene, GameState& game);

}  // namespace holeshot
