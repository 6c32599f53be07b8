#pragma once

#include "assets/sounds/waveform.h"
#include "engine/base/data_node.h"

namespace holeshot::assets {

/// Adds up the tones and bands of noise that an entry of samples/effects.json describes.
Waveform Effect(const DataNode& description, Random& random);

}  // namespace holeshot::assets
