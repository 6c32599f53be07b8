#pragma once

#include <optional>

#include "engine/physics/box.h"

namespace holeshot {

bool Overlap(const Box& a, const Box& b);

/// Both give nothing when they start inside the target, or end before it.
std::optional<Impact> CastRay(Vec3 origin, Vec3 travel, const Box& target);
std::optional<Impact> CastBox(const Box& box, Vec3 travel, const Box& target);

}  // namespace holeshot
