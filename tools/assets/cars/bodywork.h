#pragma once

#include "assets/cars/skin.h"

namespace holeshot::assets::cars {

/// The bare shell with its glass and lines: all that no kit replaces.
Skin DrawShell(const CarShape& shape, const DataNode& art);

/// What lies behind the shell and the wheels: arch liners, floor, dashboard and the far side of the cabin.
Bitmap DrawWheelWell(const CarShape& shape, const Skin& shell);

/// In greys, for the fitted cage's colour to tint.
Bitmap DrawCage(const CarShape& shape, const Skin& shell);

/// The arch around `hub`, opened up by `extra` pixels.
Bitmap DrawArchCut(const CarShape& shape, Vec2 hub, float extra);

}  // namespace holeshot::assets::cars
