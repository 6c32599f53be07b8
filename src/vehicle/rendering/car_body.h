#pragma once

#include "vehicle/rendering/vehicle_renderer.h"

namespace holeshot {

/// The `order` of a car's pictures, which need a SortGroup above them. Wheels go between the well and the body.
inline constexpr int kWheelWellOrder = 10;
inline constexpr int kCarBodyOrder = 30;

/// Gives `chassis` the five meshes of a car's body, and a renderer with every layer that a car can wear.
VehicleRenderer& BuildCarBody(Object& chassis);

}  // namespace holeshot
