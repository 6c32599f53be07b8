/*
 * Does the geometry of filled polygons and of lines with a width. RoundCorners turns corners into
 * plain points that a Figure can hold. At and Distance both build on NearestEdge, which finds the
 * closest edge and tells whether the point is enclosed, while Bounds and Span work on the points
 * directly. A width above 0 makes the figure an open line; otherwise its last point joins the
 * first.
 */
#include "assets/figure.h"

#include <glm/common.hpp>

namespace holeshot::assets {

std::vector<Vec2> RoundCorners(const std::vector<Corner>& corners, bool closed) {
    std::vector<Vec2> points;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Corner& corner = corners[i];
        // The ends of an open path have only one neighbour and stay sharp.
        if (corner.reach <= 0 || (!closed && (i == 0 || i + 1 == count))) {
            points.push_back(corner.at);
            continue;
        }
        // Two curves that want more than their edge has share it in proportion.
        const auto towards = [&](const Corner& other) {
            const float room = glm::distance(corner.at, other.at);
            // With enough room the curve starts exactly reach pixels from the corner. On an edge
            // of 6 between reaches of 4 and 8, the curves get 2 and 4 pixels and meet in one
            // point.
            return Lerp(corner.at, other.at, corner.reach / std::max(room, corner.reach + other.reach));
        };
        const Vec2 from = towards(corners[(i + count - 1) % count]), to = towards(corners[(i + 1) % count]);
        const int steps = std::clamp(static_cast<int>(corner.reach), 3, 10);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // Blending twice gives a quadratic curve with the corner as its control point. A reach
            // of 5 makes five steps and so six points.
            points.push_back(Lerp(Lerp(from, corner.at, t), Lerp(corner.at, to, t), t));
        }
    }
    return points;
}

Figure::Nearest Figure::NearestEdge(Vec2 point) const {
    // A single point counts as one edge from the point to itself, so a line of one point is a dot.
    const size_t edges = width > 0 && points.size() > 1 ? points.size() - 1 : points.size();
    Nearest nearest;
    float squaredDistance = kInfinity;
    for (size_t i = 0; i < edges; ++i) {
        const Vec2 from = points[i], to = points[i + 1 < points.size() ? i + 1 : 0], edge = to - from;
        const Vec2 start = point - from;
        // The clamp keeps the nearest place between the two ends, and the small floor avoids
        // dividing by zero when they coincide.
        const Vec2 offset = start - edge * Clamp01(glm::dot(start, edge) / std::max(glm::dot(edge, edge), 1e-6f));
        if (const float squared = glm::dot(offset, offset); squared < squaredDistance) {
            squaredDistance = squared;
            nearest.away = offset;
            nearest.along = edge;
        }
        // Each edge that crosses the ray to the right of the point flips the answer, so an odd
        // number means enclosed. Level edges fail the first test, which also keeps edge.y from
        // being zero here.
        if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + (point.y - from.y) / edge.y * edge.x) {
            nearest.enclosed = !nearest.enclosed;
        }
    }
    nearest.distance = std::sqrt(squaredDistance);
    return nearest;
}

Probe Figure::At(Vec2 point) const {
    // Off the grid by a hair, so that a line between two rows takes only one of them.
    const Nearest nearest = NearestEdge(point + Vec2(0.013f, 0.007f));
    const float distance = nearest.distance;
    if (width <= 0) {
        // The added 0.4 also takes in pixels whose centre lies slightly outside. The offset leads
        // away from the edge, so it is turned round for an enclosed point to face outward.
        return {0.4f + (nearest.enclosed ? distance : -distance),
                Direction(nearest.enclosed ? -nearest.away : nearest.away)};
    }

    // A slanted hairline is thinned to one pixel a row or column, as a pixel artist would draw it.
    const Vec2 slant = glm::abs(Direction(nearest.along));
    // At 45 degrees the width shrinks to about 0.71, which still measures one pixel straight up or
    // across.
    const float thinning = width <= 1 ? std::max({slant.x, slant.y, 0.7f}) : 1;
    return {width * 0.5f * thinning - distance, Direction(nearest.away)};
}

float Figure::Distance(Vec2 point) const {
    // Unlike At, this measures the exact outline, with neither the shift nor the extra 0.4.
    const Nearest nearest = NearestEdge(point);
    if (width > 0) return nearest.distance - width / 2;
    return nearest.enclosed ? -nearest.distance : nearest.distance;
}

Rect Figure::Bounds() const {
    // Starts inside out, so the first point sets both corners; without points it stays that way.
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2 point : points) {
        bounds = {glm::min(bounds.min, point - width * 0.5f), glm::max(bounds.max, point + width * 0.5f)};
    }
    return bounds;
}

Vec2 Figure::Span(int axis, float where) const {
    // The bounds leave out the width, as only the points' own edges can be crossed. Staying 0.01
    // inside them lets the far end find a crossing: on a square from 0 to 10, 10 becomes 9.99.
    const Rect bounds = Figure{points}.Bounds();
    where = Clamp(where, bounds.min[axis] + 0.01f, bounds.max[axis] - 0.01f);
    Vec2 span{kInfinity, -kInfinity};
    const size_t edges = width > 0 ? points.size() - 1 : points.size();
    for (size_t i = 0; i < edges; ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % points.size()];
        // Skips edges that lie wholly on one side, including those with no extent along the axis,
        // which InverseLerp could not divide by.
        if ((from[axis] > where) == (to[axis] > where)) continue;
        const float crossing = Lerp(from, to, InverseLerp(from[axis], to[axis], where))[1 - axis];
        span = {std::min(span.x, crossing), std::max(span.y, crossing)};
    }
    return span;
}

}  // namespace holeshot::assets
