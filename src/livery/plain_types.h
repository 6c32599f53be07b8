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

/// A stamp being laid on a layer in this frame, which the stack lays too, on the layer as it was before: the stack is
/// laid first, and the layer takes the stamp when the two are copied into place together.
struct LayerStamp {
    const Texture* layer = nullptr;
    TexturePtr brush;
    Color color;
    bool eraser = false;
    /// The brush's size, then the cursor, as "Bake/Brush" takes them.
    Vec4 sizeOffset{0};
};

struct LiveryLayerData {
    std::string LayerName = "New Layer";
    std::string layerCode;
};

}  // namespace holeshot
