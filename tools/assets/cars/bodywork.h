#pragma once

#include "assets/cars/skin.h"

namespace holeshot::assets::cars {

/// A picture in the body's frame, from the colour that `paint` gives each point.
template <class Paint>
Bitmap Picture(const CarShape& shape, Paint paint) {
    Bitmap picture(kBodyWidth, kBodyHeight);
    for (int y = 0; y < kBodyHeight; ++y) {
        for (int x = 0; x < kBodyWidth; ++x) picture.At(x, y) = paint(Vec2(Vec2i(x, y) - shape.origin)).ToPixel();
    }
    return picture;
}

/// The bare shell with its glass and lines: all that no kit replaces.
Skin DrawShell(const CarShape& shape, const DataNode& art);

/// What lies behind the shell and the wheels: arch liners, floor, dashboard and the far side of the cabin.
Bitmap DrawWheelWell(const CarShape& shape, const Skin& shell);

/// In greys, for the fitted cage's colour to tint.
Bitmap DrawCage(const CarShape& shape, const Skin& shell);

/// The arch around `hub`, opened up by `extra` pixels.
Bitmap DrawArchCut(const CarShape& shape, Vec2 hub, float extra);

}  // namespace holeshot::assets::cars
