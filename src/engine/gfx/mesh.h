#pragma once

#include <vector>

#include "engine/base/color.h"

namespace holeshot {

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};

    bool operator==(const Vertex&) const = default;
};

inline const Rect kWholeTexture{{0, 0}, {1, 1}};

/// A list of triangles. Both sides of each are drawn.
struct Mesh {
    /// `across` runs along u and `up` along v, from the corner where both are least.
    Mesh& AddQuad(Vec3 corner, Vec3 across, Vec3 up, const Rect& uv = kWholeTexture, Color color = kWhite) {
        const Pixel pixel = color.ToPixel();
        const Vertex a{corner, uv.min, pixel}, b{corner + across, {uv.max.x, uv.min.y}, pixel};
        const Vertex c{corner + across + up, uv.max, pixel}, d{corner + up, {uv.min.x, uv.max.y}, pixel};
        vertices.insert(vertices.end(), {a, b, c, a, c, d});
        return *this;
    }

    static Mesh Centered(Vec3 across, Vec3 up, const Rect& uv = kWholeTexture) {
        return Mesh().AddQuad((across + up) * -0.5f, across, up, uv);
    }
    /// In the x-y plane, facing a camera that looks along +z.
    static Mesh Upright(Vec2 size, const Rect& uv = kWholeTexture) {
        return Centered(kRight * size.x, kUp * size.y, uv);
    }
    /// In the y-z plane with u running forward, as the side of a car.
    static Mesh Flank(Vec2 size, const Rect& uv = kWholeTexture) {
        return Centered(kForward * size.x, kUp * size.y, uv);
    }
    /// In the x-z plane.
    static Mesh Floor(Vec2 size, const Rect& uv = kWholeTexture) {
        return Centered(kRight * size.x, kForward * size.y, uv);
    }

    std::vector<Vertex> vertices;
};

}  // namespace holeshot
