#pragma once

#include "assets/drawing/sketchbook.h"

namespace holeshot::assets {

/// The same sketch always gives the same picture. A mistake is a ContentError that names its step.
Bitmap PaintSketch(const Sketch& sketch, const Sketchbook& book);

}  // namespace holeshot::assets
