#pragma once

#include "engine/scene/object.h"

namespace holeshot {

/// The waterfront of the title and the main menu, with a street lamp over a car at the origin.
/// Made for a camera near (0, 1.3, -9.5).
void BuildQuay(Object& parent);

}  // namespace holeshot
