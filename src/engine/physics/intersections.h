#pragma once

#include <optional>

#include "engine/physics/oriented_box.h"

namespace holeshot {

bool Overlap(const OrientedBox& a, const OrientedBox& b);

/// Both give nothing when they start inside the target, or end before it.
std::optional<Impact> CastRay(Vec3 origin, Vec3 travel, const OrientedBox& target);
std::optional<Impact> CastBox(const OrientedBox& box, Vec3 travel, const OrientedBox& target);

}  // namespace holeshot
