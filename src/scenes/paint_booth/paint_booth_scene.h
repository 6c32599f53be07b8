/*
 * Declares the paint booth's builder and its home screen's name.
 */
#pragma once

#include "scenes/game_state.h"

namespace holeshot {

inline constexpr const char* kBoothHome = "Booth/Home";

void BuildPaintBooth(Scene& scene, GameState& game);

}  // namespace holeshot
