#pragma once

#include <vector>

#include "engine/base/math.h"

namespace holeshot::assets {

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

/// A filled polygon or, given a width, a line.
struct Figure {
    std::vector<Vec2> points;
    float width = 0;

    /// As a pixel artist would fill it, where whole coordinates are the centres of pixels.
    Probe At(Vec2 point) const;
    /// How far the point lies outside the figure; negative inside.
    float Distance(Vec2 point) const;
    Rect Bounds() const;
    /// The lowest and highest place where the outline crosses this x (axis 0) or this y (axis 1).
    Vec2 Span(int axis, float where) const;

private:
    /// The edge nearest a point, and whether a filled figure holds the point.
    struct Nearest {
        float distance = kInfinity;
        Vec2 away{0}, along{1, 0};
        bool enclosed = false;
    };

    Nearest NearestEdge(Vec2 point) const;
};

}  // namespace holeshot::assets
