#pragma once

#include "vehicle/preset_cars.h"
#include "vehicle/vehicle_data.h"

// Each fills an empty object with a whole car that faces world +x. Cars need a road collider to stand on.

namespace holeshot {

/// About where a car's origin rests above the road.
inline constexpr float kRideHeight = 0.32f;

/// A warehouse car. `IdleScene` and `DisplayCar` stand still and dress themselves; `Player` waits for Init.
VehicleData& BuildPlayerCar(Object& car, PersistentPlayer& hub, UserType userType);
VehicleDataDealer& BuildShowroomCar(Object& car, const Catalogues& catalogues);
VehicleDataDragRacer& BuildOpponentCar(Object& car, const Catalogues& catalogues);
VehicleDataRacer& BuildRacerCar(Object& car, const Catalogues& catalogues);
Police_Data& BuildPoliceCar(Object& car, const Catalogues& catalogues, const PolicePresetObject& preset);

/// A soft shadow on the floor below any car.
DecalProjector& AddCarShadow(Object& car);

/// Level ground tagged "Road", with its surface at y = 0.
Object& AddRoadCollider(Object& parent, float fromX = -50, float toX = 50);

}  // namespace holeshot
