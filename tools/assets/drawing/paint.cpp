/*
 * Reads paints from a command and hands them to cairo as a source. ReadPaint collects colour
 * stops, steps, grain and direction, with ReadColor resolving each stop through the palette.
 * Paint::Use passes a plain colour on directly, and otherwise computes a patch of pixels with
 * Shade, which dithers between the stops. The shading works in device pixels, so the pattern keeps
 * its grid whatever transform is in force.
 */
#include "assets/drawing/paint.h"

namespace holeshot::assets {
namespace {

constexpr int kDefaultSteps = 4;

/// The ordered dither's threshold, squeezed towards the middle so that each band keeps a flat core.
float Threshold(int x, int y) {
    constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The results run from 0.21875 to 0.78125. A position less than 0.21875 into a step therefore
    // rounds down at each pixel, one from 0.78125 on rounds up, and only those between are
    // dithered.
    return Lerp(0.2f, 0.8f, (kOrder[y & 3][x & 3] + 0.5f) / 16);
}

Color Shade(const Paint& paint, const Rect& bounds, int x, int y) {
    // The seed depends on the pixel's place, so a pixel is kept or dropped alike however the patch
    // is clipped.
    if (paint.grain < 1 && Random(paint.grainSeed + y * 7919 + x * 104729).Value() > paint.grain) return kClear;
    const Vec2 at = (Vec2(x, y) + 0.5f - bounds.min) / bounds.Size();
    // Radially, the centre is 0 and the middle of each side 1. Corners reach 1.41 and are clamped
    // to the last stop.
    const float along = paint.direction == Paint::Direction::Down     ? at.y
                        : paint.direction == Paint::Direction::Across ? at.x
                                                                      : glm::length(at * 2.0f - 1.0f);
    const size_t last = paint.stops.size() - 1;
    float position = Clamp01(along) * last;
    // Steps count between neighbouring stops. With three stops and 4 steps, 0.55 along is position
    // 1.1, and floor(4.4 + threshold) is 4 or 5, so pixels mix positions 1 and 1.25.
    if (paint.steps > 0) position = std::floor(position * paint.steps + Threshold(x, y)) / paint.steps;
    const size_t stop = std::min<size_t>(position, last);
    return Lerp(paint.stops[stop], paint.stops[std::min(stop + 1, last)], position - stop);
}

// Cairo's ARGB32 holds colours already multiplied by alpha. Red at alpha 0.5 becomes 0x80800000.
uint32_t Premultiplied(Color color) {
    const auto byte = [&](float channel) { return static_cast<uint32_t>(Clamp01(channel) * color.a * 255 + 0.5f); };
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

}  // namespace

void Paint::Use(cairo_t* cairo, Rect bounds) const {
    if (stops.size() == 1 && grain >= 1) {
        return cairo_set_source_rgba(cairo, stops[0].r, stops[0].g, stops[0].b, stops[0].a);
    }
    cairo_matrix_t transform;
    cairo_get_matrix(cairo, &transform);
    // Reset before the clip is read, since cairo reports the extents in user space and `bounds` is
    // in device pixels.
    cairo_identity_matrix(cairo);

    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cairo, &left, &top, &right, &bottom);
    // Only the visible part is computed, but Shade still gets the full bounds, so clipping does
    // not shift the gradient.
    const Rect shown = bounds.Intersect({{left, top}, {right, bottom}});
    const Vec2i corner = glm::floor(shown.min);
    const Vec2i size = shown.IsEmpty() ? Vec2i(0) : Vec2i(glm::ceil(shown.max)) - corner;

    cairo_surface_t* patch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
    auto* pixel = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(patch));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) *pixel++ = Premultiplied(Shade(*this, bounds, corner.x + x, corner.y + y));
    }
    cairo_surface_mark_dirty(patch);
    cairo_set_source_surface(cairo, patch, corner.x, corner.y);
    // The context holds its own reference to the surface. The old matrix can return afterwards
    // too, because cairo fixes a source to the transform in force when it was set.
    cairo_surface_destroy(patch);
    cairo_set_matrix(cairo, &transform);
}

Color ReadColor(std::string_view text, const Names& palette, Random& random) {
    // Splitting at the last sign applies the factors from left to right. A star scales the colour
    // and keeps its alpha, while a slash multiplies the alpha, so red/0.25 is red at a quarter of
    // its opacity.
    if (const size_t sign = text.find_last_of("*/"); sign != text.npos) {
        const Color color = ReadColor(text.substr(0, sign), palette, random);
        const float factor = std::stof(std::string(text.substr(sign + 1)));
        return text[sign] == '*' ? (color * factor).WithAlpha(color.a) : color.WithAlpha(color.a * factor);
    }
    if (const auto named = palette.find(text); named != palette.end()) {
        return ReadColor(Choose(named->second, random), palette, random);
    }
    const auto color = Color::FromHexText(text);
    if (!color) throw std::invalid_argument("there is no colour named " + std::string(text));
    return *color;
}

Paint ReadPaint(const Command& command, const Names& palette, Canvas::Edges edges, Random& random) {
    Paint paint{.steps = Truncate(command.Option("steps", edges == Canvas::Edges::Hard ? kDefaultSteps : 0.0f)),
                .grain = command.Option("grain", 1.0f)};
    for (const std::string& stop : Split(command.Paint(), '>')) paint.stops.push_back(ReadColor(stop, palette, random));
    // Drawn only when grain is used, so other paints do not disturb the random sequence.
    if (paint.grain < 1) paint.grainSeed = random.Next();
    if (command.Has("across")) paint.direction = Paint::Direction::Across;
    if (command.Has("radial") || command.Verb() == "glow") paint.direction = Paint::Direction::Radial;
    if (command.Verb() == "glow") {
        // A glow of one colour gets three stops with alpha 1, 0.3 and 0, so it is down to 0.3
        // halfway out and gone at the edge.
        const Color core = paint.stops.back();
        paint.stops.insert(paint.stops.end(), {core.WithAlpha(core.a * 0.3f), core.WithAlpha(0)});
    }
    return paint;
}

}  // namespace holeshot::assets
