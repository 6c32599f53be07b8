/*
 * Lays the waterfront out under one child of the parent: backdrop and terminal far off, then
 * floor, edge and props near the car. Floor and edge run along the same row.
 */
#include "scenes/sets/quay.h"

#include "scenes/sets/scenery.h"

namespace holeshot {

void BuildQuay(Object& parent) {
    constexpr Row kWaterfront{-36, 36};
    constexpr float kEdgeZ = 5;

    Object& set = parent.AddChild("Quay");
    // Every camera on the quay sees its floor hide the harbour's foot.
    AddBackdrop(set, "places/harbour", 5.4f, {-220, 200}, 90, -14.2f, 0, true);
    AddProp(set, {"places/quay/terminal", 11}, {-25, -2.9f, 45});

    AddFloor(set, {"places/quay/floor", {48, 10}, kEdgeZ, -12}, kWaterfront);
    // Stands where the floor ends, as both take kEdgeZ, so moving that keeps them joined.
    AddProps(set, {"places/quay/edge", 40}, kWaterfront, kEdgeZ);
    AddProp(set, {"places/quay/containers", 40}, {-8.7f, 0, 3.6f});
    AddProp(set, {"places/quay/kiosk", 40}, {7.1f, 0, 3.9f});

    AddProp(set, {"places/quay/lamp", 48}, {-1.4f, 0, 1.5f});
    AddProp(set, {"places/cone", 48, Flat::Kind::Light}, {-0.32f, -0.09f, 1.4f});
}

}  // namespace holeshot
