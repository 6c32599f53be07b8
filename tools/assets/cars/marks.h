#pragma once

#include "assets/cars/skin.h"

namespace holeshot::assets::cars {

/// Draws a list of marks, each "brush [wWIDTH] [dPITCH] path": a filled shape, or with a width a line or a disc,
/// or with a pitch a row of dots. Marks stay on the bodywork unless the brush has a "+" before it.
void DrawMarks(Skin& skin, const CarShape& shape, const DataNode& marks);

}  // namespace holeshot::assets::cars
