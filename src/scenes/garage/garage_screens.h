#pragma once

#include "scenes/garage/garage_widgets.h"

namespace holeshot {

// Each adds its screens to a garage, and the tiles that lead to them to the row on its home screen.

void AddPartScreens(SceneShell& shell, Object& tiles, VehicleData& car);
void AddTuningScreen(SceneShell& shell, Object& tiles, VehicleData& car);
void AddDealership(SceneShell& shell, Object& tiles, VehicleData& car);
void AddWarehouse(SceneShell& shell, Object& tiles, VehicleData& car);
/// The owned cars one at a time, full size, entered by `entry`.
void AddLineUp(SceneShell& shell, Button& entry, VehicleData& car, Camera& camera);
/// For the paint booth.
void AddPaintScreens(SceneShell& shell, Object& tiles, VehicleData& car);

inline const Place kHomeTile = Place::Left(190);

}  // namespace holeshot
