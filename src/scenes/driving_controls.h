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

DrivingControls AddDrivingControls(Object& screen, EnginePhys_Main& engine);

}  // namespace holeshot
