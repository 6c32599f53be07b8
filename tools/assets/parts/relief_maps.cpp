/*
 * Reads a finished relief and gives one picture of it, pixel by pixel. TakeMap resolves the map's
 * name once, Sample answers for each texel, and the lit maps go on through Lit, which picks a
 * shade step, and Ramp, which colours it. The relief is never changed, so one carving can serve
 * any number of maps.
 */
#include "assets/parts/relief_maps.h"

namespace holeshot::assets {
namespace {

// In the same order as the names in TakeMap, which are matched to these by position.
enum class Map { Diffuse, Normal, Mask, Emission, Decal, Gloss, Lit, Icon };

constexpr Color kContour = Color::Hex(0x0b0d16);

/// Five steps, cool in the shade and warm in the light, as a pixel artist would pick them.
Color Ramp(Color base, int step) {
    constexpr Color kShade = Color::Hex(0x14162e), kLight = Color::Hex(0xfffaec);
    constexpr float kShadePerStep = 0.29f, kLightPerStep = 0.2f;
    // Bright colours lift more: at step 2, full brightness moves 0.2 * 2 * 1.5 = 0.6 of the way to
    // the light, and black only 0.2.
    const float lift = kLightPerStep * static_cast<float>(step) * (0.5f + base.ToHsv().z);
    const Color color =
        step < 0 ? Lerp(base, kShade, kShadePerStep * static_cast<float>(-step)) : Lerp(base, kLight, lift);
    return color.WithAlpha(base.a);
}

Color Lit(const Relief& relief, int x, int y) {
    static const Vec3 kToLight = glm::normalize(Vec3(-0.45f, 0.65f, 0.6f));
    constexpr float kStepEdges[] = {-0.6f, -0.17f, 0.12f, 0.27f};
    const Relief::Texel& texel = relief.At(x, y);
    // Taking off kToLight.z makes a flat face 0, which passes two of the four edges and so lands
    // on step 0, its own colour.
    const float light = glm::dot(texel.normal, kToLight) - kToLight.z;
    int step = static_cast<int>(std::ranges::count_if(kStepEdges, [&](float edge) { return light > edge; })) - 2;
    const bool overshadowed = relief.LevelAt(x, y - 1) > texel.level || relief.LevelAt(x - 1, y) > texel.level;
    // A higher shape above or to the left casts a shadow one pixel wide: steps 0 to 2 become -1,
    // and darker ones drop by one, down to -2.
    if (overshadowed) step = std::max(std::min(step, 0) - 1, -2);
    return Ramp(texel.ink.color, step);
}

bool BordersShape(const Relief& relief, int x, int y) {
    return relief.LevelAt(x - 1, y) + relief.LevelAt(x + 1, y) + relief.LevelAt(x, y - 1) + relief.LevelAt(x, y + 1) >
           0;
}

Color Sample(const Relief& relief, Map map, int x, int y) {
    const Relief::Texel& texel = relief.At(x, y);
    // The contour takes empty pixels beside a shape, so a shape that touches the picture's edge
    // has no line there.
    if (texel.level == 0) return map == Map::Icon && BordersShape(relief, x, y) ? kContour : kClear;

    const float paint = texel.ink.kind == InkKind::Paint, lamp = texel.ink.kind == InkKind::Lamp;
    const Vec3 normal = texel.normal * 0.5f + 0.5f;
    switch (map) {
        case Map::Diffuse: return texel.ink.color;
        case Map::Normal: return {normal.x, normal.y, normal.z, 1};
        case Map::Mask: return {paint, 0, lamp, 1};
        case Map::Emission: return {0, lamp, 0, 1};
        case Map::Decal: return texel.ink.kind == InkKind::Paint ? kClear : texel.ink.color;
        case Map::Gloss: return {texel.gloss, texel.gloss, texel.gloss, 1};
        case Map::Lit:
        case Map::Icon: break;
    }
    return Lit(relief, x, y);
}

}  // namespace

Bitmap TakeMap(const Relief& relief, const DataNode& name) {
    const Map map = name.AsChoice<Map>({"diffuse", "normal", "mask", "emission", "decal", "gloss", "lit", "icon"});
    Bitmap picture(relief.Size().x, relief.Size().y);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // The relief counts y downwards and the bitmap is filled from its last row, so in a
            // picture 4 high, y = 0 goes to row 3.
            picture.At(x, picture.Height() - 1 - y) = Sample(relief, map, x, y).ToPixel();
        }
    }
    return picture;
}

}  // namespace holeshot::assets
