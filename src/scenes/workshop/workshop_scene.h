#pragma once

#include "scenes/game_state.h"

namespace holeshot {

/// The developers' scene: the test car, the engine bench, a course for the keyboard, and the readouts.
void BuildWorkshop(Scene& scene, GameState& game);

}  // namespace holeshot
