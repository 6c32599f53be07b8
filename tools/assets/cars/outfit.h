#pragma once

#include "assets/cars/skin.h"
#include "assets/studio.h"

namespace holeshot::assets::cars {

struct PaintRamp {
    Color low, high;
};

/// What a model wears as it leaves the factory, from the part catalogues.
struct Outfit {
    Outfit(const Studio& studio, const DataNode& model);

    /// `offset` is from the hub, in wheel radii.
    Color Wheel(Vec2 offset) const;
    /// The seat and the steering wheel; `offset` is from the hip point, in pixels.
    Color Cabin(Vec2 offset) const;
    void FitSpoiler(Skin& car, Vec2 foot) const;
    /// The paint, or the livery over it; `pixel` is in the body texture.
    PaintRamp Paint(Vec2i pixel) const;

private:
    /// A texture of the wheel, repeated around the hub.
    struct WheelLayer {
        Bitmap diffuse, normal, decal;
        Color color;
        int count = 1;
    };

    std::vector<WheelLayer> wheel;
    PaintRamp paint;
    Bitmap livery, seat, steeringWheel;
    LayerMaps spoiler;
};

/// `over` laid on `under`, neither premultiplied.
Color Over(Color under, Color over);

}  // namespace holeshot::assets::cars
