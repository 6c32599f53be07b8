#pragma once

#include "engine/gfx/texture.h"

// Types that only carry fields.

namespace holeshot {

enum class BrushType { Basic, Decal };

struct LE_BrushObject {
    std::string brushName = "Basic Brush";
    /// The stamp, which the chosen colour multiplies.
    TexturePtr brushColor;
    /// The canvas traces its outline.
    TexturePtr brushCursor;
    BrushType brushType = BrushType::Basic;
};

struct LiveryLayerData {
    std::string LayerName = "New Layer";
    std::string layerCode;
};

}  // namespace holeshot
