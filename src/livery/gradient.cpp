/*
 * Turns each neighbouring pair of colour keys into a quad across the brush's rectangle, and leaves
 * the blend between them to the vertex colours.
 */
#include "livery/gradient.h"

namespace holeshot {

const Texture* Gradient::BuildMesh(const Brush& brush, Mesh& mesh) {
    const Rect& rect = brush.rect;
    const auto corner = [&](const ColorKey& key, float y) {
        return Vertex{{Lerp(rect.min.x, rect.max.x, key.time), y, 0}, Vec2(0), (key.color * color).ToPixel()};
    };
    // Fewer than two keys draw nothing; three give two quads, 12 vertices.
    for (size_t i = 1; i < keys.size(); ++i) {
        const Vertex a = corner(keys[i - 1], rect.min.y), b = corner(keys[i], rect.min.y);
        const Vertex c = corner(keys[i], rect.max.y), d = corner(keys[i - 1], rect.max.y);
        mesh.vertices.insert(mesh.vertices.end(), {a, b, c, a, c, d});
    }
    return nullptr;
}

}  // namespace holeshot
