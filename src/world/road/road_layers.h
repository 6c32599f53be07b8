#pragma once

#include <cstdint>

namespace holeshot {

// Traffic looks out for the tag "Vehicle", and the police for "Player", "Racer", "Police" and "Traffic". So that both
// see every car, a car has two boxes: its hull with its own tag, and an outline tagged "Vehicle".

inline constexpr int kHullLayer = 0, kOutlineLayer = 8, kRoadLayer = 9;
inline constexpr uint32_t kHulls = 1u << kHullLayer, kOutlines = 1u << kOutlineLayer, kRoad = 1u << kRoadLayer;

}  // namespace holeshot
