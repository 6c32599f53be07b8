#pragma once

#include <glm/common.hpp>

#include "assets/cars/car_shape.h"
#include "engine/base/bitmap.h"

namespace holeshot::assets::cars {

/// Trim and decals both keep their own colour, but a livery covers a decal.
enum class Finish { None, Paint, Glass, Lens, Trim, Decal };

/// One pixel of bodywork.
struct Texel {
    Finish finish = Finish::None;
    Color color;
    /// Which way the surface leans: right and up.
    Vec2 slope{0};
    /// Head lamp, tail lamp and signal; the first two together are the reversing lamp.
    Vec3 emission{0};

    Vec3 Normal() const { return glm::normalize(Vec3(slope, 1)); }
    bool operator==(const Texel&) const = default;
};

/// The pictures of one body layer.
struct LayerMaps {
    Bitmap diffuse, normal, mask, emission;
    /// From the centre of the body texture to theirs.
    Vec2i offset{0};
};

/// The bodywork while it is being drawn, addressed in the shape's own coordinates.
class Skin {
public:
    explicit Skin(Vec2i origin) : origin(origin), texels(kBodyWidth * kBodyHeight) {}

    Rect Frame() const { return {-Vec2(origin), Vec2(kBodyWidth - 1, kBodyHeight - 1) - Vec2(origin)}; }
    const Texel& At(Vec2 point) const;

    /// Calls `visit(point, texel)` for each pixel of an area.
    template <class Visit>
    void Each(const Rect& area, Visit visit) {
        const Rect inside = area.Intersect(Frame());
        for (float y = std::floor(inside.min.y); y <= std::ceil(inside.max.y); ++y) {
            for (float x = std::floor(inside.min.x); x <= std::ceil(inside.max.x); ++x) {
                visit(Vec2(x, y), texels[Index({x, y})]);
            }
        }
    }

    /// Only what differs from `before`.
    Skin Since(const Skin& before) const;
    void Overlay(const Skin& layer);
    /// Around all that is drawn; crossed when nothing is.
    Rect Bounds() const;

    LayerMaps WholeMaps() const { return Maps({0, 0}, {kBodyWidth, kBodyHeight}); }
    LayerMaps CroppedMaps() const;

private:
    size_t Index(Vec2i point) const { return (point.y + origin.y) * kBodyWidth + point.x + origin.x; }
    LayerMaps Maps(Vec2i corner, Vec2i size) const;

    Vec2i origin;
    std::vector<Texel> texels;
};

}  // namespace holeshot::assets::cars
