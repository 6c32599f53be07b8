#include "scenes/sets/quay.h"

#include "scenes/sets/scenery.h"

namespace holeshot {

void BuildQuay(Object& parent) {
    constexpr Row kWaterfront{-36, 36};
    constexpr float kEdgeZ = 5;

    Object& set = parent.AddChild("Quay");
    AddBackdrop(set, "places/harbour", 5.4f, {-213.3f, 213}, 90, -14.2f);
    AddProp(set, {"places/quay/ship", 9}, {5.5f, -3.4f, 50});
    AddProp(set, {"places/quay/terminal", 12}, {-17, -2.9f, 35});

    AddFloor(set, {"places/quay/floor", {48, 10}, kEdgeZ, -12}, kWaterfront);
    AddProps(set, {"places/quay/edge", 40}, kWaterfront, kEdgeZ);
    AddProp(set, {"places/quay/containers", 40}, {-8.2f, 0, 3.6f});
    AddProp(set, {"places/quay/kiosk", 40}, {6, 0, 3.9f});

    AddProp(set, {"places/quay/lamp", 48}, {-1.4f, 0, 1.5f});
    AddProp(set, {"places/cone", 48, Flat::Kind::Light}, {-0.32f, -0.09f, 1.4f});
}

}  // namespace holeshot
