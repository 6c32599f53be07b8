#pragma once

#include "world/traffic/traffic_model.h"

// Each fills an empty object with one of those who share the highway. A lane is a position in kHighwayLanes.

namespace holeshot {

/// Cars are kept within this distance of the player.
inline constexpr float kTrafficReach = 600;

/// The current car, which waits for its Init.
VehicleData& BuildCruisingCar(Object& car, PersistentPlayer& hub, int lane);
void BuildLaneTraffic(Object& car, const TrafficModel& model, int lane);
/// Keeps to the lane in which it is put down.
void BuildDressedTraffic(Object& car, const Catalogues& catalogues, Object& player);
void BuildCruiser(Object& car, const Catalogues& catalogues, const PolicePresetObject& preset, int lane,
                  Object& player);
void BuildPassingRacer(Object& car, const Catalogues& catalogues, int lane, float topSpeed, Object& player);

}  // namespace holeshot
