/*
 * Checks that a figure's distance is negative inside and positive outside, for a filled square and
 * for an open stroke, and that Inside agrees with the sign.
 */
#include "assets/figure.h"

#include <gtest/gtest.h>

namespace holeshot::assets {
namespace {

TEST(Figure, MeasuresFromItsEdge) {
    const Figure square{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}};
    // Open, so the two ends are not joined.
    const Figure line{{{0, 0}, {4, 0}, {4, 4}}, 2};
    // From the corner (4, 4) to (7, 8) is 3 across and 4 up, so 5. The stroke of width 2 reaches 1
    // to each side: (1, 3) lies 3 from both segments, so 2 from the edge.
    const std::tuple<const Figure&, Vec2, float> cases[] = {
        {square, {2, 1}, -1}, {square, {2, 2}, -2}, {square, {6, 2}, 2}, {square, {7, 8}, 5},
        {line, {2, 0}, -1},   {line, {1, 3}, 2},    {line, {1, 2}, 1},   {line, {-3, 0}, 2},
    };
    for (const auto& [figure, point, distance] : cases) {
        EXPECT_NEAR(figure.Distance(point), distance, 1e-5f) << point.x << ", " << point.y;
        EXPECT_EQ(figure.At(point).Inside(), distance < 0) << point.x << ", " << point.y;
    }
}

}  // namespace
}  // namespace holeshot::assets
