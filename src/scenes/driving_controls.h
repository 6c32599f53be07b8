#pragma once

#include "scenes/widgets.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {

/// Pedals under the right thumb, gears and nitrous under the left, each with its key, and the tachometer between.
struct DrivingControls {
    /// Deactivating it lets go of whatever is held.
    Object& root;
    Button& throttle;
    Button& nitrous;
    Button& brake;
};

/// Shows a tile's key, and draws its picture after it: the picture's corner reaches under the key, and drawn between
/// the tile and the key it would split the interface's batches, tile after tile.
void ShowControlKey(Button& tile, Key key);

DrivingControls AddDrivingControls(Object& screen, EnginePhys_Main& engine);

}  // namespace holeshot
