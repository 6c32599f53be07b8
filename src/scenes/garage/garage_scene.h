#pragma once

#include "scenes/game_state.h"
#include "scenes/sets/rooms.h"

namespace holeshot {

/// The three garages differ only in their rooms.
void BuildGarage(Scene& scene, GameState& game, GarageKind kind);

template <GarageKind kind>
void BuildGarage(Scene& scene, GameState& game) {
    BuildGarage(scene, game, kind);
}

}  // namespace holeshot
