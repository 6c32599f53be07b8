#pragma once

#include "assets/parts/relief.h"
#include "engine/base/bitmap.h"
#include "engine/base/data_node.h"

namespace holeshot::assets {

/// One picture of a relief, by its name in a description:
///   diffuse, normal, mask, emission   as for a car's body
///   decal    only what is not paint
///   gloss    how much each pixel shines, as grey
///   lit      shaded from the top left, for what no shader lights
///   icon     lit, with a dark line round it
Bitmap TakeMap(const Relief& relief, const DataNode& name);

}  // namespace holeshot::assets
