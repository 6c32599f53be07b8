#pragma once

#include "engine/base/math.h"

namespace holeshot {

/// Scale, then rotation, then position. Poses combine without shear: scales multiply axis by axis.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    Vec3 Undo(Vec3 point) const { return glm::conjugate(rotation) * (point - position) / scale; }
    Pose operator*(const Pose& child) const {
        return {Apply(child.position), rotation * child.rotation, scale * child.scale};
    }
};

}  // namespace holeshot
