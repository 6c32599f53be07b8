/*
 * Turns a CarShape into pixels: the shell as a Skin of finishes, colours and slopes, and plain
 * bitmaps to go with it. DrawShell lays paint first, then glass, then the description's marks, and
 * the later steps look at the finish already there. DrawWheelWell and DrawCage read the glass
 * texels of that finished shell to decide what shows through, so DrawShell must run before them.
 * Heights grow upwards, and a Probe's depth is positive inside its figure.
 */
#include "assets/cars/bodywork.h"

#include "assets/cars/marks.h"

namespace holeshot::assets::cars {
namespace {

constexpr float kEdgeRoll = 4.5f, kEndTaper = 26, kFlareWidth = 7;
constexpr float kScreenDepth = 3.6f, kPillarDepth = 6.4f, kRoofDepth = 4.2f;
constexpr Color kRubber = Color::Hex(0x14161c);

/// How far the flank leans up, from the sill (0) to the crease (1). The horizon is mirrored where it passes zero.
float FlankSlope(float height) {
    constexpr Vec2 kSection[] = {{0, -0.75f},     {0.1f, -0.4f}, {0.13f, 0.1f},  {0.19f, 0.03f},
                                 {0.23f, -0.36f}, {0.6f, 0},     {0.92f, 0.24f}, {1, 0.12f}};
    // The first and last keys are left out of the search, so `above` has a key before it even for
    // heights outside 0 to 1. Height 0.2 lies a quarter of the way from 0.03 to -0.36, about
    // -0.07.
    const Vec2* above = std::find_if(kSection + 1, std::end(kSection) - 1, [&](Vec2 key) { return key.x > height; });
    return Lerp(above[-1].y, above->y, InverseLerp(above[-1].x, above->x, height));
}

Vec2 BodySlope(const CarShape& shape, Vec2 point, const Probe& outline, float crease) {
    const float length = shape.X("nose"), overCrease = point.y - crease;
    Vec2 slope{0, overCrease > 0 ? Lerp(0.72f, 0.3f, (overCrease - 0.8f) / 2.5f)
                                 : FlankSlope(InverseLerp(shape.Y("sill"), crease, point.y))};

    // The corners turn away towards the nose and the tail, and the horizon sags between the wheels.
    const float end = InverseLerp(length - kEndTaper, length, point.x) - InverseLerp(kEndTaper, 0, point.x);
    // Multiplying by the magnitude squares the ramp but keeps its sign, so the tail leans
    // backwards: -0.5 gives -0.175.
    slope.x += 0.7f * end * std::abs(end);
    slope.y += 0.07f * std::sin(kPi * InverseLerp(shape.X("sillStart"), shape.X("sillEnd") + 30, point.x));

    const float roll = 1 - Clamp01(outline.depth / kEdgeRoll);
    slope += outline.outward * roll * roll * (outline.outward.y < -0.5f ? 0.4f : 1.1f);

    const Probe arch = shape.Arch(point);
    // Arch depth is negative on the bodywork. The nearest 1.6 pixels form a lip without the
    // flank's vertical slope, and beyond it the flare fades out by 7: at 4.3 pixels it adds 0.19
    // outwards.
    if (-arch.depth < 1.6f) return {slope.x, 0.1f};
    const float flare = 1 - InverseLerp(1.6f, kFlareWidth, -arch.depth);
    return slope + arch.outward * flare * flare * 0.75f;
}

/// Seen from the side, the screens are slivers along the profile, and the side glass keeps a pillar's width off them.
void Glaze(Skin& skin, const CarShape& shape, const DataNode& art) {
    std::vector<Figure> panes;
    for (const DataNode& pane : art["glass"].Items()) panes.push_back({shape.Path(pane.As<std::string>(), true, pane)});
    const Color frame = art.Get("windowFrame", kRubber);
    const Vec2 screens[] = {{shape.X("deck"), shape.X("roofBack")}, {shape.X("roofFront"), shape.X("cowl")}};

    for (const Vec2 ends : screens) {
        const float low = std::min(shape.Top(ends.x), shape.Top(ends.y)) + 0.5f;
        const float high = std::max(shape.Top(ends.x), shape.Top(ends.y)) - 1.5f;
        // Screen ends that differ by 2 pixels or less in height leave no band to glaze.
        if (high <= low) continue;
        skin.Each({{ends.x - kPillarDepth, low}, {ends.y + kPillarDepth, high}}, [&](Vec2 point, Texel& texel) {
            const Probe outline = shape.body.At(point);
            // The x of the nearest point on the outline. Texels are chosen by it, not by their own
            // x, so the box above is a pillar's depth wider at both ends.
            const float edge = point.x + outline.outward.x * outline.depth;
            if (texel.finish == Finish::None || outline.depth > kScreenDepth || edge < ends.x || edge > ends.y) return;
            texel.finish = outline.depth > kScreenDepth - 0.9f ? Finish::Trim : Finish::Glass;
            texel.color = texel.finish == Finish::Trim ? kRubber : kWhite;
        });
    }
    for (const Figure& pane : panes) {
        skin.Each(pane.Bounds(), [&](Vec2 point, Texel& texel) {
            const Probe outline = shape.body.At(point);
            // Glass keeps 4.2 pixels off an outline that faces up, and 6.4 off a steep one; an
            // outward x of 0.3 gives 5.3.
            const float margin = Lerp(kRoofDepth, kPillarDepth, InverseLerp(0.15f, 0.45f, std::abs(outline.outward.x)));
            const float depth = std::min(pane.At(point).depth, outline.depth - margin + 0.6f);
            if (depth < 0 || texel.finish == Finish::None) return;
            const float height = InverseLerp(pane.Bounds().min.y, pane.Bounds().max.y, point.y);
            texel =
                depth < 1 ? Texel{Finish::Trim, frame, {0, 0.2f}} : Texel{Finish::Glass, kWhite, {0, height * 0.5f}};
        });
    }
}

}  // namespace

Skin DrawShell(const CarShape& shape, const DataNode& art) {
    Skin skin(shape.origin);
    skin.Each(shape.body.Bounds(), [&](Vec2 point, Texel& texel) {
        const Probe outline = shape.body.At(point);
        if (!outline.Inside() || shape.Arch(point).Inside()) return;
        texel = {Finish::Paint, kWhite, BodySlope(shape, point, outline, shape.Crease(point.x))};
    });
    // Glaze passes over texels whose finish is None, so it needs the paint first. Marks come last,
    // to lie on paint and glass alike.
    Glaze(skin, shape, art);
    DrawMarks(skin, shape, art["marks"]);
    return skin;
}

Bitmap DrawWheelWell(const CarShape& shape, const Skin& shell) {
    const float belt = shape.Y("mirror");
    const Figure dashboard{{{shape.X("cowl") - 22, belt - 4},
                            {shape.X("cowl") - 21, belt + 3},
                            {shape.X("cowl") - 14, belt + 3},
                            {shape.X("cowl"), belt - 2}}};
    return Picture(shape, [&](Vec2 point) {
        if (shell.At(point).finish == Finish::Glass) {
            const bool underRoof = shape.body.At(point).depth > kRoofDepth && shape.Top(point.x) - point.y < 6.5f;
            if (dashboard.At(point).Inside() || underRoof) return Color::Hex(0x171a24);
            return Color::Hex(0x587090, 0.85f);
        }
        const bool betweenArches = point.x > shape.X("tailArch") - 3 && point.x < shape.X("noseArch") + 3;
        if (!betweenArches || point.y < shape.Under(point.x) - 1.5f) return kClear;
        const float depth = shape.Arch(point).depth;
        // What remains is the arches with a 3-pixel rim, and a thin strip of floor from 1.5 pixels
        // below the underside to 1 above it.
        if (depth < -3 && point.y > shape.Under(point.x) + 1) return kClear;
        if (point.y > shape.Top(point.x) - 1) return kClear;
        return Color::Hex(depth > 4 ? 0x12141b : 0x07080c);
    });
}

Bitmap DrawCage(const CarShape& shape, const Skin& shell) {
    const float belt = shape.Y("mirror"), hoopX = shape.seat.x - 13;
    // Open means that the profile at the seat is less than 4 pixels above the mirror. The cage
    // then shows everywhere, not through glass alone.
    const bool open = shape.Top(shape.seat.x) < belt + 4;
    const Vec2 hoop{hoopX + 2, open ? belt + 16 : shape.Top(hoopX) - 8};
    const Vec2 header{shape.X("roofFront") - 4, shape.Top(shape.X("roofFront")) - 7};
    std::vector<Figure> tubes = {{{{hoopX, belt - 6}, hoop}, 2.2f},
                                 {{hoop, {hoopX - (open ? 12 : 30), belt - 4}}, 2.2f}};
    if (!open) {
        tubes.push_back({{hoop, header, {shape.X("cowl") - 14, belt - 3}}, 2.2f});
        tubes.push_back({{{hoopX + 1, belt + 7}, {hoopX + 26, belt - 3}}, 2.2f});
    }
    return Picture(shape, [&](Vec2 point) {
        if (!open && shell.At(point).finish != Finish::Glass) return kClear;
        // The first tube to cover a point wins, so earlier tubes lie in front.
        for (const Figure& tube : tubes) {
            const Probe probe = tube.At(point);
            if (probe.Inside()) return Color::Hex(probe.outward.x + probe.outward.y > 0 ? 0xffffff : 0xa0a4b0);
        }
        return kClear;
    });
}

Bitmap DrawArchCut(const CarShape& shape, Vec2 hub, float extra) {
    return Picture(shape, [&](Vec2 point) {
        // Arch() answers for the nearer wheel, so without this test the other arch would turn
        // white too. With an `extra` of 3, points up to 3 pixels outside the opening count as
        // well.
        const bool near = glm::distance(point, hub) < shape.wheelRadius * 2;
        return near && shape.Arch(point).depth > -extra ? kWhite : kClear;
    });
}

}  // namespace holeshot::assets::cars
