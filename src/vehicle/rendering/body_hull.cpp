/*
 * Builds a mesh out of upright strips, one for each 16-pixel column of the body's frame. Calls to
 * Add widen the range of rows that a column covers, and ToMesh then turns each column that covers
 * something into two triangles.
 */
#include "vehicle/rendering/body_hull.h"

#include <glm/common.hpp>

namespace holeshot {

BodyHull& BodyHull::Add(const Texture* texture, Vec2 offset) {
    if (!texture) return *this;
    // A 40 by 20 texture at no offset is centred on (128, 64) and spans x 108 to 148 and y 54 to
    // 74, so columns 6 to 9 take in rows 54 to 74.
    const Vec2 frame = kBodyTextureSize, centre = frame / 2.0f + offset, reach = Vec2(texture->Size()) / 2.0f;
    const Vec2i low = glm::clamp(centre - reach, Vec2(0), frame), high = glm::clamp(centre + reach, Vec2(0), frame);
    for (int x = low.x; x < high.x; ++x) columns[x / kColumnWidth].Add(low.y, high.y);
    return *this;
}

Mesh BodyHull::ToMesh() const {
    // Neighbouring columns share their corners, so that no crack opens between them when the car pitches.
    const auto edge = [&](size_t index) {
        // The right-hand end, edge 16, has no column of its own and uses column 15. An empty
        // neighbour holds low 128 and high 0, which leaves the other's range unchanged.
        Rows rows = columns[std::min(index, columns.size() - 1)];
        if (index > 0) rows.Add(columns[index - 1].low, columns[index - 1].high);
        const auto corner = [&](int row) {
            const Vec2 pixel(index * kColumnWidth, row), frame = kBodyTextureSize;
            const Vec2 place = (pixel - frame / 2.0f) / kBodyPixelsPerUnit;
            return Vertex{{0, place.y, place.x}, pixel / frame};
        };
        return std::pair(corner(rows.low), corner(rows.high));
    };
    Mesh mesh;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].high <= columns[i].low) continue;
        const auto [a, d] = edge(i);
        const auto [b, c] = edge(i + 1);
        mesh.vertices.insert(mesh.vertices.end(), {a, b, c, a, c, d});
    }
    return mesh;
}

}  // namespace holeshot
