#pragma once

#include <vector>

#include "engine/base/math.h"

namespace holeshot::assets::cars {

/// A corner of a path, rounded off over `reach` pixels to either side.
struct Corner {
    Vec2 at{0};
    float reach = 0;
};

std::vector<Vec2> RoundCorners(const std::vector<Corner>& corners, bool closed);

/// Where a point lies in relation to a figure's edge.
struct Probe {
    /// Pixels inside the edge; negative outside.
    float depth = 0;
    Vec2 outward{0};

    bool Inside() const { return depth >= 0; }
};

/// A filled polygon or, given a width, a line. Whole coordinates are the centres of pixels.
struct Figure {
    std::vector<Vec2> points;
    float width = 0;

    Probe At(Vec2 point) const;
    Rect Bounds() const;
    /// The lowest and highest place where the outline crosses this x (axis 0) or this y (axis 1).
    Vec2 Span(int axis, float where) const;
};

}  // namespace holeshot::assets::cars
