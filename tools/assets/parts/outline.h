#pragma once

#include <functional>

#include "engine/base/data_node.h"

namespace holeshot::assets {

/// How far a point lies outside a shape; negative inside. It may understate the distance, never overstate it.
using Outline = std::function<float(Vec2)>;

/// The shape that a description names by one of these fields, or an empty function when it names none:
///   box    [x, y, width, height], with corners of radius `round`
///   disc   [x, y, radius]
///   oval   [x, y, radius across, radius down]
///   ring   [x, y, radius, width]
///   line   [x, y, x, y, ...] of `width`; `smooth` rounds its bends
///   poly   [x, y, x, y, ...]; `smooth` rounds its corners, except those given twice
///   text   centred on the origin, of `size`; `arc` sets it round the origin at that radius
///   blots  [width, height, cover from 0 to 1, seed], everywhere
Outline ReadOutline(const DataNode& shape);

}  // namespace holeshot::assets
