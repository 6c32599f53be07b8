#pragma once

#include "scenes/game_state.h"

namespace holeshot {

/// The title and the new-player screen; only the latter when it is added to a scene that was started alone.
void BuildStartScene(Scene& scene, GameState& game);
void BuildLoadingScene(Scene& scene, GameState& game);

}  // namespace holeshot
