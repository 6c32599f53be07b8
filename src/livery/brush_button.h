/*
 * Hands its brush to the painter when picked: the colour goes to the brush texture, then the brush
 * to the layer baker.
 */
#pragma once

#include "livery/single_layer_brush_baker.h"

namespace holeshot {

class BrushButton : public Component {
public:
    BrushButton(const LE_BrushObject& brush, SingleLayerBrushBaker& painter) : brush(brush), painter(painter) {}

    void SelectBrush() {
        painter->brushTexture.diffuse = brush.brushColor;
        painter->layerBaker->UpdateBrush(&brush);
    }

    // Held by reference, so the brush must outlive the button.
    const LE_BrushObject& brush;
    Ref<SingleLayerBrushBaker> painter;
};

}  // namespace holeshot
