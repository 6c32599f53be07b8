#pragma once

#include "engine/base/math.h"

namespace holeshot {

/// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Bounds Join(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Touches(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
};

/// A box that may be turned any way: the one shape that the game's physics needs.
struct OrientedBox {
    Vec3 center{0};
    Vec3 halfExtents{0.5f};
    Quat rotation{1, 0, 0, 0};

    Bounds GetBounds() const;
    /// 0 for a point inside.
    float DistanceTo(Vec3 point) const;
    bool operator==(const OrientedBox&) const = default;
};

/// Where something that travels in a straight line first meets a surface.
struct Impact {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
};

}  // namespace holeshot
