#pragma once

#include "assets/cars/outfit.h"

namespace holeshot::assets::cars {

/// The wheel's textures are finer than the body's, so a pixel of it is the mean of four.
Color WheelPixel(const Outfit& outfit, Vec2 offset, float radius);

/// The car shaded much as the game's shaders do it, on its wheels and cropped.
Bitmap Portrait(const CarShape& shape, Skin car, const Bitmap& wheelWell, const Outfit& outfit);

/// A close view of `panel` and `part` in colour, on a ghost of the rest of the car.
Bitmap KitIcon(const Skin& shell, const Skin& part, const Figure& panel);

}  // namespace holeshot::assets::cars
