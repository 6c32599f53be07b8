#pragma once

#include "assets/studio.h"

namespace holeshot::assets {

/// Draws each model of content/cars with its kits, and writes the figures that follow from the drawing beside them.
void DrawCars(const Studio& studio);

}  // namespace holeshot::assets
