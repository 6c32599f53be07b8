/*
 * Turns a shape description into a function from a point to its signed distance. ReadOutline picks
 * a reader by field name; the reader takes what it needs from the node once and returns a lambda
 * that holds it by value. Sculptor::CarveShape skips pixels by these distances, so a reader that
 * overstated them would leave gaps in the shape.
 */
#include "assets/parts/outline.h"

#include "assets/canvas.h"
#include "assets/figure.h"

namespace holeshot::assets {
namespace {

using Path = std::vector<Vec2>;

/// What shapes that only know inside from outside give as their distance.
constexpr float kHalfPixel = 0.5f;

Path ReadPath(const DataNode& shape, std::string_view field, bool closed) {
    const auto numbers = shape[field].As<std::vector<float>>();
    if (numbers.size() < 4 || numbers.size() % 2 != 0) shape[field].Fail("needs two or more x, y pairs");
    // A smooth path is rounded as far as its edges allow, which leaves a corner given twice sharp.
    const float reach = shape.Get("smooth", false) ? 1e6f : 0;
    std::vector<Corner> corners;
    for (size_t i = 0; i < numbers.size(); i += 2) corners.push_back({{numbers[i], numbers[i + 1]}, reach});
    return RoundCorners(corners, closed);
}

Outline Box(const DataNode& shape) {
    const auto box = shape["box"].As<Vec4>();
    const Vec2 half = Vec2(box.z, box.w) / 2.0f, center = Vec2(box) + half;
    return [=, round = shape.Get("round", 0.0f)](Vec2 point) {
        // For [0, 0, 10, 6] with `round` 1, the point (12, 3) gives beyond = (3, -2) and so 3 + 0
        // - 1 = 2. At the centre it is (-4, -2), which gives -2 - 1 = -3.
        const Vec2 beyond = glm::abs(point - center) - half + round;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - round;
    };
}

Outline Disc(const DataNode& shape) {
    return [disc = shape["disc"].As<Vec3>()](Vec2 point) { return glm::distance(point, Vec2(disc)) - disc.z; };
}

Outline Oval(const DataNode& shape) {
    return [oval = shape["oval"].As<Vec4>()](Vec2 point) {
        // Scaling by the smaller radius keeps the result from overstating: with radii 4 and 2, a
        // point 4 beyond the right end gives (2 - 1) * 2 = 2.
        return (glm::length((point - Vec2(oval)) / Vec2(oval.z, oval.w)) - 1) * std::min(oval.z, oval.w);
    };
}

Outline Ring(const DataNode& shape) {
    return [ring = shape["ring"].As<Vec4>()](Vec2 point) {
        return std::abs(glm::distance(point, Vec2(ring)) - ring.z) - ring.w / 2;
    };
}

Outline Line(const DataNode& shape) {
    const float width = shape.Get("width", 1.0f);
    if (width <= 0) shape["width"].Fail("must be more than 0");
    return [line = Figure{ReadPath(shape, "line", false), width}](Vec2 point) { return line.Distance(point); };
}

Outline Polygon(const DataNode& shape) {
    return [polygon = Figure{ReadPath(shape, "poly", true)}](Vec2 point) { return polygon.Distance(point); };
}

Outline Lettering(const DataNode& shape) {
    constexpr float kOversampling = 4;
    const auto text = shape["text"].As<std::string>();
    const float size = shape["size"].As<float>() * kOversampling;
    const Vec2 extent(size * static_cast<float>(text.size()), size * 2);
    Canvas canvas(static_cast<int>(extent.x), static_cast<int>(extent.y));
    canvas.Text(text, {0, size}, size, kWhite);
    cairo_text_extents_t ink;
    cairo_text_extents(canvas.Cairo(), text.c_str(), &ink);
    // The baseline lies at y = `size`, and cairo's y_bearing is negative above it, so this is the
    // middle of the ink itself, not of the canvas.
    const Vec2 center(ink.x_bearing + ink.width / 2, size + ink.y_bearing + ink.height / 2);

    return [=, letters = canvas.ToBitmap(), arc = shape.Get("arc", 0.0f)](Vec2 point) {
        // Unrolls the circle: x becomes the length along it, clockwise from the top, and y the
        // depth below it. The point (0, -arc) lands on the origin, the middle of the text.
        if (arc > 0) point = {std::atan2(point.x, -point.y) * arc, arc - glm::length(point)};
        const Vec2i at = glm::floor(center + point * kOversampling);
        const bool inked = letters.Contains(at.x, at.y) && letters.At(at.x, letters.Height() - 1 - at.y).a > 0;
        return inked ? -kHalfPixel : kHalfPixel;
    };
}

Outline Blots(const DataNode& shape) {
    return [blots = shape["blots"].As<Vec4>()](Vec2 point) {
        // The seed only moves the window on the noise, by 7.31 for each whole step.
        const Vec2 at = point / Vec2(blots) + blots.w * 7.31f;
        const float noise = Lerp(PerlinNoise(at.x, at.y), PerlinNoise(at.x * 2.7f, at.y * 2.7f), 0.25f);
        return noise < blots.z ? -kHalfPixel : kHalfPixel;
    };
}

}  // namespace

Outline ReadOutline(const DataNode& shape) {
    constexpr std::pair<std::string_view, Outline (*)(const DataNode&)> kKinds[] = {
        {"box", Box},   {"disc", Disc},    {"oval", Oval},      {"ring", Ring},
        {"line", Line}, {"poly", Polygon}, {"text", Lettering}, {"blots", Blots},
    };
    // The first match wins, so a node with both `box` and `disc` is a box.
    for (const auto& [field, read] : kKinds) {
        if (shape.Find(field)) return read(shape);
    }
    return {};
}

}  // namespace holeshot::assets
