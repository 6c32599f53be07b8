/*
 * Turns texels into finished colours and composes them into pictures of a car. Shade lights one
 * texel by its finish, and ShadeOutlined adds a dark rim one pixel outside the bodywork, relying
 * on Skin::At to answer for points beyond the edge. Portrait stacks well, cabin, wheels and body
 * from back to front, while KitIcon shades one part in colour and the rest as a faint ghost.
 */
#include "assets/cars/portrait.h"

namespace holeshot::assets::cars {
namespace {

constexpr Color kOutline = Color::Hex(0x07080d), kSky = Color::Hex(0xe6f2ff);
constexpr PaintRamp kIconPaint{Color::Hex(0x86260c), Color::Hex(0xff9a30)},
    kGhost{Color::Hex(0x2c3248), Color::Hex(0x8490ac)};
constexpr Vec2i kIconSize{64, 48};

Color Shade(const Texel& texel, Vec2 point, const PaintRamp& paint) {
    const Vec3 normal = texel.Normal();
    const float light = 0.58f + 0.8f * normal.y - 0.3f * normal.x * normal.x;
    if (texel.finish == Finish::Glass) {
        // Slanted streaks 9 pixels wide repeat every 46. The 200 keeps the sum positive left of
        // the origin, because fmod keeps the sign of its input and any negative result would count
        // as a streak.
        const bool streak = std::fmod(point.x - point.y * 0.8f + 200, 46.0f) < 9;
        return Lerp(Color::Hex(0x0c1624), Color::Hex(0x7ca4c8), normal.y + (streak ? 0.25f : 0)).WithAlpha(0.4f);
    }
    if (texel.finish != Finish::Paint) return (texel.color * (0.5f + 0.8f * light)).WithAlpha(1);

    // Tone moves in ninths, which gives flat bands instead of a smooth gradient. A surface facing
    // the viewer has light 0.58, loses 0.18 for not leaning up, and rounds from 3.6 to 4 ninths.
    const float tone = std::floor((light + (normal.y > 0 ? 0.06f : -0.18f)) * 9 + 0.5f) / 9;
    const Color lit = Lerp(paint.low, paint.high, tone);
    return (Lerp(lit, kSky, normal.y > 0.53f ? 0.45f : normal.y > 0.3f ? 0.1f : 0) * texel.color).WithAlpha(1);
}

Color ShadeOutlined(const Skin& skin, Vec2 point, const PaintRamp& paint) {
    if (skin.At(point).finish != Finish::None) return Shade(skin.At(point), point, paint);
    for (const Vec2 step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        if (skin.At(point + step).finish != Finish::None) return kOutline;
    }
    return kClear;
}

}  // namespace

Color WheelPixel(const Outfit& outfit, Vec2 offset, float radius) {
    if (glm::length(offset) > radius) return kClear;
    Color sum = kClear;
    for (const Vec2 step : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        // The samples sit 0.22 of a pixel off the centre, and the division by radius turns pixels
        // into the wheel radii that Outfit::Wheel expects.
        sum = sum + outfit.Wheel((offset + step * 0.22f) / radius) * 0.25f;
    }
    return sum.WithAlpha(1);
}

Bitmap Portrait(const CarShape& shape, Skin car, const Bitmap& wheelWell, const Outfit& outfit) {
    outfit.FitSpoiler(car, {shape.X("lid"), shape.Y("lid")});
    const Rect bounds = car.Bounds();
    // Leaves a column free on either side for the outline: bounds from -100 to 100 give a width of
    // 203, covering -101 to 101. Rows start at 0 whatever the bounds say.
    const Vec2i corner{bounds.min.x - 1, 0}, size = Vec2i(bounds.max) + 2 - corner;
    Bitmap portrait(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 point = corner + Vec2i(x, y);
            const Vec2i pixel = Vec2i(point) + shape.origin;
            Color color = wheelWell.Contains(pixel.x, pixel.y) ? Color::From(wheelWell.At(pixel.x, pixel.y)) : kClear;
            // The cabin goes on before the body so that it shows through the glass, which Shade
            // leaves at alpha 0.4.
            color = Over(color, outfit.Cabin(point - shape.seat));
            for (const Vec2 hub : {shape.FrontHub(), shape.RearHub()}) {
                color = Over(color, WheelPixel(outfit, point - hub, shape.wheelRadius));
            }
            portrait.At(x, y) = Over(color, ShadeOutlined(car, point, outfit.Paint(pixel))).ToPixel();
        }
    }
    return portrait;
}

Bitmap KitIcon(const Skin& shell, const Skin& part, const Figure& panel) {
    Skin car = shell;
    car.Overlay(part);
    const Rect view = panel.Bounds();
    // At zoom 2 the icon shows 32 by 24 body pixels, so only a panel below 28 by 19 fits with some
    // room around it.
    const float zoom = view.Size().x < 28 && view.Size().y < 19 ? 2 : 1;
    Bitmap icon(kIconSize.x, kIconSize.y);
    for (int y = 0; y < kIconSize.y; ++y) {
        for (int x = 0; x < kIconSize.x; ++x) {
            // Flooring makes neighbouring icon pixels share one body pixel at zoom 2: columns 32
            // and 33 are offsets 0 and 0.5, hence the same point. The enlargement stays crisp.
            const Vec2 point = glm::floor(glm::round(view.Center()) + Vec2(Vec2i(x, y) - kIconSize / 2) / zoom);
            const bool shown = part.At(point).finish != Finish::None || panel.At(point).Inside();
            const Color color = ShadeOutlined(car, point, shown ? kIconPaint : kGhost);
            // The ghost has half opacity and fades over the last 8 pixels to the icon's edge,
            // where margin 1 leaves 0.5 / 8 of the alpha.
            const float margin = std::min({x + 1, y + 1, kIconSize.x - x, kIconSize.y - y});
            icon.At(x, y) = color.WithAlpha(color.a * (shown ? 1 : 0.5f * Clamp01(margin / 8))).ToPixel();
        }
    }
    return icon;
}

}  // namespace holeshot::assets::cars
