#include "livery/canvas_mesh.h"

#include <gtest/gtest.h>

#include "vehicle/rendering/body_hull.h"

namespace holeshot {
namespace {

/// How many pieces of the mesh cover the canvas pixel around `uv`, where 0 to 1 is the whole canvas.
int CoveredAt(const Mesh& mesh, Vec2 pixel) {
    int pieces = 0;
    for (size_t i = 0; i < mesh.vertices.size(); i += 6) {
        const Rect uv{mesh.vertices[i].uv, mesh.vertices[i + 2].uv};
        pieces += uv.Contains(pixel / Vec2(256, 128));
    }
    return pieces;
}

TEST(CanvasMesh, CoversTheCursorAndTheEdgeOnceAndLittleElse) {
    // The shader's offset is one and a half canvases less the cursor.
    for (const Vec2 cursor : {Vec2(128, 64), Vec2(3, 125), Vec2(256, 0)}) {
        Mesh mesh = CanvasMesh(Vec2(384, 192) - cursor, /*wholeCanvas=*/false);
        // The edge's own pieces are drawn with the cursor's, and neither may blend over the other.
        const Mesh edge = CanvasEdgeMesh(Vec2(384, 192) - cursor, /*wholeCanvas=*/false);
        ASSERT_FALSE(edge.vertices.empty());
        mesh.vertices.insert(mesh.vertices.end(), edge.vertices.begin(), edge.vertices.end());
        int covered = 0;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 256; ++x) {
                const Vec2 pixel = Vec2(x, y) + 0.5f;
                const int pieces = CoveredAt(mesh, pixel);
                ASSERT_LE(pieces, 1) << "blended twice at " << x << "," << y;
                const Vec2 away = glm::abs(pixel - cursor);
                const bool wanted = std::max(away.x, away.y) < 22 || std::min({x, y, 255 - x, 127 - y}) < 2;
                ASSERT_TRUE(pieces == 1 || !wanted) << "missing at " << x << "," << y;
                covered += pieces;
            }
        }
        EXPECT_LT(covered, 256 * 128 / 4);
    }
    const Mesh whole = CanvasMesh({256, 128}, /*wholeCanvas=*/true);
    EXPECT_EQ(CoveredAt(whole, {1, 1}), 1);
    EXPECT_EQ(CoveredAt(whole, {200, 100}), 1);
    EXPECT_TRUE(CanvasEdgeMesh({256, 128}, /*wholeCanvas=*/true).vertices.empty());
}

TEST(CanvasMesh, LiesWhereTheWholeCanvasDoes) {
    const Mesh whole = CanvasMesh({256, 128}, /*wholeCanvas=*/true);
    const Mesh flank = Mesh::Flank(Vec2(256, 128) / kBodyPixelsPerUnit);
    ASSERT_EQ(whole.vertices.size(), flank.vertices.size());
    for (size_t i = 0; i < whole.vertices.size(); ++i) {
        EXPECT_LT(glm::distance(whole.vertices[i].position, flank.vertices[i].position), 1e-5f);
        EXPECT_EQ(whole.vertices[i].uv, flank.vertices[i].uv);
    }
}

}  // namespace
}  // namespace holeshot
