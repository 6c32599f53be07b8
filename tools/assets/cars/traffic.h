#pragma once

#include "assets/studio.h"

namespace holeshot::assets {

/// Draws each model of content/catalogues/traffic.json in one piece, and writes its measurements beside it.
void DrawTraffic(const Studio& studio);

}  // namespace holeshot::assets
