#pragma once

#include "engine/gfx/texture.h"

// Types that only carry fields.

namespace holeshot {

struct VehicleInfo {
    enum class Drive { FWD, RWD, AWD };

    std::string brandID, modelID, price, weight, horsepower, torque, topSpeed, grip, productionYear;
    Drive drive = Drive::FWD;
    bool isBuyable = false;
    TexturePtr vehiclePreview;
};

}  // namespace holeshot
