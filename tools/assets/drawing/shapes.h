#pragma once

#include <cairo.h>

#include "assets/drawing/command.h"

namespace holeshot::assets {

/// Makes the command's shape the current path. Throws std::invalid_argument when the verb is not a shape.
void TraceShape(cairo_t* cairo, const Command& command);

}  // namespace holeshot::assets
