#pragma once

#include "scenes/game_state.h"
#include "scenes/sets/rooms.h"

namespace holeshot {

/// The three garages differ only in the room that they stream in first.
void BuildGarage(Scene& scene, GameState& game, GarageKind kind);

template <GarageKind kind>
void BuildGarage(Scene& scene, GameState& game) {
    BuildGarage(scene, game, kind);
}

/// The key of the scene that holds only that room.
const char* RoomScene(GarageKind kind);

void BuildRoomScene(Scene& scene, GameState& game, GarageKind kind);

template <GarageKind kind>
void BuildRoomScene(Scene& scene, GameState& game) {
    BuildRoomScene(scene, game, kind);
}

}  // namespace holeshot
