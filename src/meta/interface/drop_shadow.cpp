#include "meta/interface/drop_shadow.h"

namespace holeshot {

void DropShadow::ModifyMesh(std::vector<Vertex>& vertices) {
    if (!IsRunning() || Iterations <= 0) return;
    Pixel color = effectColor.ToPixel();
    color.a = static_cast<uint8_t>(color.a / Iterations);

    std::vector<Vertex> shadows;
    shadows.reserve(vertices.size() * Iterations);
    for (int layer = 0; layer < Iterations; ++layer) {
        const float depth = static_cast<float>(layer) / static_cast<float>(Iterations);
        for (const Vertex& vertex : vertices) {
            const Vec2 moved = Vec2(vertex.position) * (1.0f + ShadowSpread * 0.01f * depth) + EffectDistance * depth;
            shadows.push_back({{moved, vertex.position.z}, vertex.uv, color});
        }
    }
    vertices.insert(vertices.begin(), shadows.begin(), shadows.end());
}

}  // namespace holeshot
