/*
 * Draws each traffic model on its own thread and saves its textures, a parked picture and its
 * measurements. DrawModel builds the shell once and derives everything from it: the outlined body,
 * the well with and without people, and the portrait for the contact sheet. The small drawing
 * functions work over the body texture, with PixelAt reading ready-made pictures at the shape's
 * coordinates.
 */
#include "assets/cars/traffic.h"

#include <fmt/format.h>
#include <future>

#include "assets/canvas.h"
#include "assets/cars/bodywork.h"
#include "assets/cars/portrait.h"

namespace holeshot::assets {
namespace cars {
namespace {

constexpr Color kOutline = Color::Hex(0x07080d), kSilhouette = Color::Hex(0x14161f);
constexpr int kWheelSide = 64;

// The picture must be laid out like the body texture, since only shape.origin is added to the
// point.
Color PixelAt(const Bitmap& picture, const CarShape& shape, Vec2 point) {
    const Vec2i pixel = Vec2i(point) + shape.origin;
    return Color::From(picture.At(pixel.x, pixel.y));
}

/// Traffic is never baked, which is where other cars get their outline.
Bitmap Outlined(const CarShape& shape, const Skin& shell, const Bitmap& diffuse) {
    // A pixel turns dark only when it has no finish itself but one of its four neighbours does, so
    // the outline lies outside the body and covers none of it.
    return Picture(shape, [&](Vec2 point) {
        const auto isDrawn = [&](Vec2 step) { return shell.At(point + step).finish != Finish::None; };
        if (isDrawn({0, 0})) return PixelAt(diffuse, shape, point);
        return isDrawn({1, 0}) || isDrawn({-1, 0}) || isDrawn({0, 1}) || isDrawn({0, -1}) ? kOutline : kClear;
    });
}

/// The wheel well with people behind the glass, each given by the middle of the head and its radius.
Bitmap Occupied(const CarShape& shape, const Skin& shell, const Bitmap& well, const DataNode& art) {
    const auto heads = art["people"].As<std::vector<Vec3>>();
    const Color light = art.Get("cabinLight", Color::Hex(0x506484));
    return Picture(shape, [&](Vec2 point) {
        if (shell.At(point).finish != Finish::Glass) return PixelAt(well, shape, point);
        const auto covers = [&](Vec3 head) {
            const Vec2 offset = (point - Vec2(head)) / head.z;
            // In units of the head's radius, the first test is the head and the second an ellipse
            // that overlaps it. For a head of radius 5 at 0, 0 the ellipse is centred on -2, -15
            // and reaches 7 sideways and 11 up and down, so its top at -4 meets the head's edge at
            // -5.
            return glm::length(offset) < 1 || glm::length((offset - Vec2(-0.4f, -3)) / Vec2(1.4f, 2.2f)) < 1;
        };
        return std::ranges::any_of(heads, covers) ? kSilhouette : light;
    });
}

// The diffuse map is opaque wherever the shell has a finish, glass included, so well and wheels
// show only where the body is open.
Bitmap OnItsWheels(const CarShape& shape, const Outfit& outfit, const Bitmap& well, const Bitmap& body) {
    return Picture(shape, [&](Vec2 point) {
        Color color = PixelAt(well, shape, point);
        for (const Vec2 hub : {shape.FrontHub(), shape.RearHub()}) {
            color = Over(color, WheelPixel(outfit, point - hub, shape.wheelRadius));
        }
        return Over(color, PixelAt(body, shape, point));
    });
}

Bitmap DrawWheel(const Outfit& outfit) {
    constexpr float kRadius = kWheelSide / 2.0f;
    Bitmap wheel(kWheelSide, kWheelSide);
    for (int y = 0; y < kWheelSide; ++y) {
        for (int x = 0; x < kWheelSide; ++x) {
            // The half measures from the pixel's centre, so columns 0 and 63 lie at -31.5 and 31.5
            // and the wheel comes out symmetric.
            wheel.At(x, y) = WheelPixel(outfit, Vec2(x, y) + 0.5f - kRadius, kRadius).ToPixel();
        }
    }
    return wheel;
}

std::string Measurements(const CarShape& shape) {
    // Moves a hub from the shape's pixels to units from the middle of the body texture, with the
    // half again standing for the pixel's centre.
    const auto along = [&](Vec2 hub) { return (hub.x + 0.5f + shape.origin.x - kBodyWidth / 2) / kPixelsPerUnit; };
    // Doubled braces come out of fmt as single ones, which makes the line a JSON object.
    return fmt::format(R"({{"length": {}, "wheelSize": {}, "wheelSpacingFrontRear": [{}, {}], "baseOffset": [0, {}]}})",
                       shape.X("nose") / kPixelsPerUnit, shape.wheelSize, along(shape.FrontHub()),
                       along(shape.RearHub()), (kBodyHeight / 2 - kHubRow) / kPixelsPerUnit);
}

SheetCell DrawModel(const Studio& studio, const DataNode& model) {
    const std::string name = model["name"].As<std::string>(), folder = "traffic/" + name + "/";
    const DataNode art = model["art"];
    const CarShape shape(art);
    const Skin shell = DrawShell(shape, art);
    // The whole outfit of the model named by `wheelsOf` is loaded, so the portrait also takes its
    // paint, seat, steering wheel and spoiler.
    const Outfit outfit(studio, studio.Describe(art["wheelsOf"].As<std::string>()));
    const LayerMaps maps = shell.WholeMaps();
    const Bitmap body = Outlined(shape, shell, maps.diffuse), emptyWell = DrawWheelWell(shape, shell);
    const Bitmap well = Occupied(shape, shell, emptyWell, art);

    studio.SavePicture(folder + "diffuse", body);
    studio.SavePicture(folder + "normal", maps.normal);
    studio.SavePicture(folder + "mask", maps.mask);
    studio.SavePicture(folder + "emission", maps.emission);
    studio.SavePicture(folder + "well", well);
    studio.SavePicture(folder + "wheel", DrawWheel(outfit));
    // Uses the empty well, while the saved well and the portrait have people in it.
    studio.SavePicture(folder + "parked", OnItsWheels(shape, outfit, emptyWell, body));
    studio.SaveFile(folder + "model.json", Measurements(shape) + "\n");
    // Must follow everything that reads `art`, as a field not yet read by then would be rejected.
    art.RejectUnreadFields();
    return {name, Portrait(shape, shell, well, outfit)};
}

}  // namespace
}  // namespace cars

void DrawTraffic(const Studio& studio) {
    const std::string path = "catalogues/traffic.json";
    // Declared after `path`, so it is destroyed first. Futures from std::async wait for their
    // threads on destruction, which keeps the captured references valid even when an exception
    // leaves this function early.
    std::vector<std::future<SheetCell>> models(studio.Describe(path).Items().size());
    for (size_t i = 0; i < models.size(); ++i) {
        // A description remembers what was read from it, so each thread has its own.
        models[i] = std::async(std::launch::async,
                               [&, i] { return cars::DrawModel(studio, studio.Describe(path).Items()[i]); });
    }
    std::vector<SheetCell> portraits;
    // Collecting by index keeps the sheet in catalogue order, whichever thread ends first, and
    // get() rethrows here what a model's thread threw.
    for (auto& model : models) portraits.push_back(model.get());
    if (studio.WantsSheets()) studio.SaveSheet("traffic", ContactSheet(portraits, 3, 2));
}

}  // namespace holeshot::assets
