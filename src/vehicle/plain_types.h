/*
 * Declares two types without methods: a vehicle's description and a component with suspension
 * settings.
 */
#pragma once

#include "engine/gfx/texture.h"
#include "engine/scene/object.h"

// Types that only carry fields.

namespace holeshot {

struct VehicleInfo {
    enum class Drive { FWD, RWD, AWD };

    // Figures such as price and weight are text, so parse them before comparing: as strings, "900"
    // sorts after "1000".
    std::string brandID, modelID, price, weight, horsepower, torque, topSpeed, grip, productionYear;
    Drive drive = Drive::FWD;
    bool isBuyable = false;
    TexturePtr vehiclePreview;
};

struct SuspensionRays : Component {
    Template wheelTemplate;
    std::vector<Ref<Object>> wheels;
    std::vector<Vec3> wheelPositions;
    std::vector<float> distances;
    float maxSuspensionLength = 3, suspensionMult = 120, dampSensitivity = 500, maxDamp = 40;
};

}  // namespace holeshot
