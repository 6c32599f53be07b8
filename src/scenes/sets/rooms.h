#pragma once

#include "engine/scene/object.h"

namespace holeshot {

enum class GarageKind { LockUp, Workshop, Showroom };

// Rooms around a car at the origin, for a camera near (0, 1.3, -9.5). The floor is clear from z = 3 to 6.
void BuildGarageSet(Object& parent, GarageKind kind);
void BuildPaintBoothSet(Object& parent);

}  // namespace holeshot
