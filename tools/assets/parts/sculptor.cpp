/*
 * Carves a tree of nodes into one relief. Carve goes down the tree with a pose that each node
 * copies and extends, so siblings don't affect each other's place or inks. At each shape,
 * CarveShape inverts the pose, asks the outline about every pixel it can't skip and writes texels.
 * Later shapes overwrite, cut or stain earlier ones, so the order of nodes is part of the drawing.
 */
#include "assets/parts/sculptor.h"

#include <glm/matrix.hpp>

namespace holeshot::assets {
namespace {

using Transform = glm::mat3;

enum class Roll { Both, X, Y };

Transform Shift(Vec2 by) { return {1, 0, 0, 0, 1, 0, by.x, by.y, 1}; }
Transform Scale(Vec2 by) { return {by.x, 0, 0, 0, by.y, 0, 0, 0, 1}; }

// As y runs down, a positive angle turns clockwise: 90 takes (1, 0) to (0, 1).
Transform Turn(float degrees) {
    const float sine = std::sin(Radians(degrees)), cosine = std::cos(Radians(degrees));
    return {cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
}

Transform About(Vec2 center, const Transform& transform) { return Shift(center) * transform * Shift(-center); }

/// Where each copy of a node goes, in its parent's space.
std::vector<Transform> Copies(const DataNode& node) {
    // The defaults give a single copy that stays in place. Counts multiply: `around` 4, `repeat` 3
    // and a `mirror` make 24 copies, while a count of 0 draws nothing.
    const Vec3 repeat = node.Get("repeat", Vec3(1, 0, 0)), around = node.Get("around", Vec3(1, 0, 0));
    const auto mirror = node.Find("mirror");
    std::vector<Transform> copies;
    for (float turn = 0; turn < around[0]; ++turn) {
        const Transform turned = About({around[1], around[2]}, Turn(360 * turn / around[0]));
        for (float step = 0; step < repeat[0]; ++step) {
            const Transform shift = Shift(Vec2(repeat[1], repeat[2]) * step);
            copies.push_back(turned * shift);
            // The step comes first, then the flip, then the turn. With `mirror` 10, a point at x =
            // 3 goes to 17.
            if (mirror) copies.push_back(turned * About({mirror->As<float>(), 0}, Scale({-1, 1})) * shift);
        }
    }
    return copies;
}

/// An outline seen through a pose, and how its edge is rounded.
struct PlacedShape {
    const Outline& outline;
    Transform toLocal;
    float bevel;
    Roll roll;

    float DistanceAt(Vec2 pixel) const { return outline(toLocal * Vec3(pixel, 1)); }

    Vec3 NormalAt(Vec2 pixel) const {
        if (bevel == 0) return {0, 0, 1};
        const Vec2 slope = roll == Roll::Both ? EdgeSlope(pixel) : RollSlope(pixel);
        // Outlines have y down but normals have y up, hence the minus. A negative bevel leans the
        // normal inwards, so the shape looks sunk.
        const Vec2 tilt = Vec2(slope.x, -slope.y) * (bevel < 0 ? -1.0f : 1.0f);
        return {tilt, std::sqrt(std::max(0.0f, 1 - glm::dot(tilt, tilt)))};
    }

    Vec2 EdgeSlope(Vec2 pixel) const {
        const Vec2 dx(0.5f, 0), dy(0, 0.5f);
        const Vec2 outward(DistanceAt(pixel + dx) - DistanceAt(pixel - dx),
                           DistanceAt(pixel + dy) - DistanceAt(pixel - dy));
        // The lean fades from full at the edge to none one bevel further in: with a bevel of 1.6,
        // a distance of -0.4 gives 0.75.
        return Direction(outward) * Clamp01(1 + DistanceAt(pixel) / std::abs(bevel));
    }

    Vec2 RollSlope(Vec2 pixel) const {
        // The inverse is the pose itself, whose first two columns are the shape's own x and y axes
        // in pixels.
        const Vec2 axis = Direction(Vec2(glm::inverse(toLocal)[roll == Roll::X ? 0 : 1]));
        const auto reach = [&](float sign) {
            float length = 0;
            while (DistanceAt(pixel + axis * sign * length) <= 0) length += 0.5f;
            return length;
        };
        // The pixel must lie inside the shape, so each reach is at least 0.5 and the sum below is
        // never 0. With 2 ahead and 6 behind, the slope is (6 - 2) / 8 = 0.5; midway it is 0.
        const float ahead = reach(1), behind = reach(-1);
        return axis * (behind - ahead) / (behind + ahead);
    }
};

}  // namespace

ShapePose ShapePose::Within(const DataNode& node) const {
    ShapePose pose = *this;
    Vec2 scale(1);
    if (const auto field = node.Find("scale")) scale = field->IsList() ? field->As<Vec2>() : Vec2(field->As<float>());
    // Points are scaled, then turned, then moved: with `at` [10, 0] and `scale` 2, (3, 0) goes to
    // (16, 0).
    pose.toPixels *= Shift(node.Get("at", Vec2(0))) * Turn(node.Get("turn", 0.0f)) * Scale(scale);
    node.Read("grade", pose.grade);
    if (const auto own = node.Find("inks")) {
        // Looked up in the inks from outside, not in the copy being filled, so a node can swap two
        // names.
        for (const auto& [name, ink] : own->Fields()) pose.inks[name] = FindInk(ink);
    }
    return pose;
}

Ink ShapePose::FindInk(const DataNode& name) const {
    const auto found = inks.find(name.As<std::string>());
    return found != inks.end() ? found->second : Ink{name.As<Color>()};
}

void Sculptor::Carve(const DataNode& node, const ShapePose& parent) {
    // A missing limit defaults to the grade itself and so passes. The node's own `grade` is not
    // applied yet and counts only further in.
    if (parent.grade < node.Get("from", parent.grade) || parent.grade > node.Get("upTo", parent.grade)) return;

    const Outline outline = ReadOutline(node);
    std::vector<DataNode> children;
    if (const auto use = node.Find("use")) {
        const auto drawing = drawings.find(use->As<std::string>());
        if (drawing == drawings.end()) use->Fail("names no drawing");
        children = drawing->second.Items();
    } else if (!outline) {
        children = node["shapes"].Items();
    }

    for (const Transform& copy : Copies(node)) {
        ShapePose pose = parent;
        // The copy comes before the node's own `at`, `turn` and `scale`, so steps and centres are
        // measured in the parent's space.
        pose.toPixels *= copy;
        pose = pose.Within(node);
        if (outline) CarveShape(node, outline, pose);
        for (const DataNode& child : children) Carve(child, pose);
    }
}

void Sculptor::CarveShape(const DataNode& shape, const Outline& outline, const ShapePose& pose) {
    constexpr float kUsualBevel = 1.6f;
    const bool cut = shape.Get("cut", false), stain = shape.Find("stain").has_value();
    const Ink ink = cut ? Ink{} : pose.FindInk(shape[stain ? "stain" : "fill"]);
    const float gloss = shape.Get("gloss", 1.0f);
    const auto roll = shape.Find("roll");
    const PlacedShape placed{outline, glm::inverse(pose.toPixels), shape.Get("bevel", kUsualBevel),
                             roll ? roll->AsChoice<Roll>({"both", "x", "y"}) : Roll::Both};
    const float unitsPerPixel = glm::length(Vec2(placed.toLocal[0]));
    // Cuts and stains use up a number too; only the order of levels matters, not gaps between
    // them.
    const int level = relief.NextLevel();

    for (int y = 0; y < relief.Size().y; ++y) {
        for (int x = 0; x < relief.Size().x; ++x) {
            const Vec2 pixel = Vec2(x, y) + 0.5f;
            const float distance = placed.DistanceAt(pixel);
            Relief::Texel& texel = relief.At(x, y);
            // At 0.5 units per pixel, a distance of 6 is 12 pixels: x gains 11 here and the loop
            // adds the last.
            if (distance > 0) {
                // Nothing of the shape is nearer than that, so stride on.
                x += std::max(0, static_cast<int>(distance / unitsPerPixel) - 1);
            } else if (cut) {
                texel = {};
            } else if (!stain) {
                texel = {ink, placed.NormalAt(pixel), gloss, level};
            } else if (texel.level > 0) {
                // Normal, gloss and level stay. A translucent stain also keeps the kind beneath,
                // so paint under it remains paint; an opaque one brings its own.
                texel.ink = {Lerp(texel.ink.color, ink.color.WithAlpha(1), ink.color.a),
                             ink.color.a < 1 ? texel.ink.kind : ink.kind};
            }
        }
    }
}

}  // namespace holeshot::assets
