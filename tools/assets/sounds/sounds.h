#pragma once

#include "assets/studio.h"

namespace holeshot::assets {

/// Synthesises the samples that content/sounds/samples/ describes.
void MakeSounds(const Studio& studio);

}  // namespace holeshot::assets
