/*
 * Gives a turned box its upright bounds and its distance to a point.
 */
#include "engine/physics/oriented_box.h"

namespace holeshot {

Bounds OrientedBox::GetBounds() const {
    const Vec3 reach = glm::abs(rotation * kRight) * halfExtents.x + glm::abs(rotation * kUp) * halfExtents.y +
                       glm::abs(rotation * kForward) * halfExtents.z;
    return {center - reach, center + reach};
}

float OrientedBox::DistanceTo(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    // Clamped per axis: 3 along x with a half extent of 1 leaves 2, and an axis within the box
    // adds 0.
    return glm::length(glm::max(glm::abs(local) - halfExtents, Vec3(0)));
}

}  // namespace holeshot
