/*
 * Declares the builders of the menu and credits scenes, and home's name.
 */
#pragma once

#include "scenes/game_state.h"

namespace holeshot {

inline constexpr const char* kMenuHome = "Menu/Home";

void BuildMainMenu(Scene& scene, GameState& game);
void BuildCreditsScene(Scene& scene, GameState& game);

}  // namespace holeshot
