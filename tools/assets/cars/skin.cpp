/*
 * Reads, compares and exports a grid of texels the size of the body texture. Callers use the
 * shape's coordinates, and `origin` shifts them to texture pixels. Since, Overlay and Bounds walk
 * the grid, and Maps turns any rectangle of it into the four pictures of a layer.
 */
#include "assets/cars/skin.h"

namespace holeshot::assets::cars {
namespace {

bool IsDrawn(const Texel& texel) { return texel.finish != Finish::None || texel.emission != Vec3(0); }

}  // namespace

// Outside the texture this refers to a shared empty texel, so callers may look at neighbours
// without checking the edge.
const Texel& Skin::At(Vec2 point) const {
    static const Texel kNothing;
    const Vec2i pixel = Vec2i(point) + origin;
    const bool inside = pixel.x >= 0 && pixel.y >= 0 && pixel.x < kBodyWidth && pixel.y < kBodyHeight;
    return inside ? texels[Index(point)] : kNothing;
}

Skin Skin::Since(const Skin& before) const {
    Skin changes(origin);
    for (size_t i = 0; i < texels.size(); ++i) {
        Texel unlit = texels[i];
        // Emission is evened out before comparing, so a texel that only lights up keeps
        // Finish::None in the result and carries just its glow.
        unlit.emission = before.texels[i].emission;
        if (unlit != before.texels[i]) changes.texels[i] = texels[i];
        changes.texels[i].emission = texels[i].emission;
    }
    return changes;
}

void Skin::Overlay(const Skin& layer) {
    for (size_t i = 0; i < texels.size(); ++i) {
        // A texel with glow but no finish is passed over, so its emission does not reach this
        // skin.
        if (layer.texels[i].finish != Finish::None) texels[i] = layer.texels[i];
    }
}

Rect Skin::Bounds() const {
    // Starting crossed lets the first drawn point set both corners.
    Rect bounds{Frame().max, Frame().min};
    for (int i = 0; i < kBodyWidth * kBodyHeight; ++i) {
        if (!IsDrawn(texels[i])) continue;
        const Vec2 point = Vec2i(i % kBodyWidth, i / kBodyWidth) - origin;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

// The size is last pixel minus first, so ten drawn columns measure 9, and (9 + 4) / 2 * 2 = 12
// adds one clear column on each side.
LayerMaps Skin::CroppedMaps() const {
    const Rect bounds = Bounds();
    if (bounds.max.x < bounds.min.x) return Maps({0, 0}, {2, 2});
    // A clear pixel all round leaves room for the outline, and even sides keep the centre between pixels.
    return Maps(Vec2i(bounds.min) + origin - 1, (Vec2i(bounds.Size()) + 4) / 2 * 2);
}

LayerMaps Skin::Maps(Vec2i corner, Vec2i size) const {
    const Bitmap blank(size.x, size.y);
    // The offset is the crop's centre less the body's. With a body 100 wide, a crop of 20 starting
    // at 10 gives 10 + (20 - 100) / 2 = -30.
    LayerMaps maps{blank, blank, blank, blank, corner + (size - Vec2i(kBodyWidth, kBodyHeight)) / 2};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Texel& texel = At(corner + Vec2i(x, y) - origin);
            const Vec3 glow = texel.emission;
            // Written before the skip below, because a texel may glow without having a finish.
            if (glow != Vec3(0)) maps.emission.At(x, y) = Color{glow.x, glow.y, glow.z, 1}.ToPixel();
            if (texel.finish == Finish::None) continue;
            const Vec3 normal = texel.Normal() * 0.5f + 0.5f;
            const auto is = [&](Finish finish) { return texel.finish == finish ? 1.0f : 0.0f; };
            maps.diffuse.At(x, y) = texel.color.WithAlpha(1).ToPixel();
            maps.normal.At(x, y) = Color{normal.x, normal.y, normal.z, 1}.ToPixel();
            // Red marks paint, with a quarter value to tell decals apart, green is glass and blue
            // is lens. Trim leaves all three at zero.
            const float paint = is(Finish::Paint) + 0.25f * is(Finish::Decal);
            maps.mask.At(x, y) = Color{paint, is(Finish::Glass), is(Finish::Lens), 1}.ToPixel();
        }
    }
    return maps;
}

}  // namespace holeshot::assets::cars
