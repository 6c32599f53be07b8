/*
 * Loads the colours and pictures that a model wears, then answers questions about them pixel by
 * pixel. The constructor does all the reading, so afterwards the const methods only sample stored
 * bitmaps through Centred, which counts from a picture's middle and gives clear outside it. Wheel,
 * Cabin and Paint return colours for the caller to stack with Over, while FitSpoiler writes its
 * texels straight into a Skin.
 */
#include "assets/cars/outfit.h"

#include "assets/parts/parts_job.h"

namespace holeshot::assets::cars {
namespace {

DataNode Entry(const Studio& studio, const std::string& catalogue, const DataNode& name) {
    for (const DataNode& entry : studio.Describe("catalogues/" + catalogue + ".json").Items()) {
        if (entry["partName"].As<std::string>() == name.As<std::string>()) return entry;
    }
    name.Fail("is not among the " + catalogue);
}

/// The pixel at `offset` from the picture's centre.
Color Centred(const Bitmap& picture, Vec2 offset) {
    // Flooring comes before the conversion to int, which cuts towards zero and would put -0.5 and
    // 0.5 on the same pixel. In a picture 64 wide they land on 31 and 32.
    const Vec2i pixel = Vec2i(glm::floor(offset)) + picture.Size() / 2;
    return picture.Contains(pixel.x, pixel.y) ? Color::From(picture.At(pixel.x, pixel.y)) : kClear;
}

Vec2 Turned(Vec2 vector, float angle) { return vector * std::cos(angle) + Vec2(-vector.y, vector.x) * std::sin(angle); }

}  // namespace

Color Over(Color under, Color over) {
    // Half-opaque on half-opaque gives alpha 0.75, and the upper colour weighs 0.5 / 0.75, or two
    // thirds. Two clear colours would divide zero by zero, hence the early kClear.
    const float alpha = over.a + under.a * (1 - over.a);
    return alpha == 0 ? kClear : Lerp(under, over, over.a / alpha).WithAlpha(alpha);
}

Outfit::Outfit(const Studio& studio, const DataNode& model) {
    const PartPictures pictures(studio);
    const auto draw = [&](const DataNode& key) { return pictures.Draw(key.As<std::string>()); };

    const DataNode coat = Entry(studio, "paints", model["stockPaints"].Items().at(0));
    paint = {coat["colorLow"].As<Color>(), coat["colorHigh"].As<Color>()};

    if (const auto wraps = model["stockLiveries"].Items(); !wraps.empty()) {
        livery = draw(Entry(studio, "liveries", wraps.front())["liveryDiffuse"]);
    }

    // A part without the Diffuse picture under this prefix adds no layer. Wheel paints layers in
    // the order they are added here, so spokes cover the lip and the lip covers the tire.
    const auto addLayer = [&](const DataNode& part, const std::string& name, const DataNode& color, int count) {
        if (!part.Find(name + "Diffuse")) return;
        wheel.push_back({draw(part[name + "Diffuse"]), draw(part[name + "Normal"]), draw(part[name + "Decal"]),
                         color.As<Color>(), count});
    };
    const DataNode rim = Entry(studio, "rims", model["stockRims"].Items().at(0));
    const DataNode tire = Entry(studio, "tires", model["stockTireDesign"]);
    addLayer(tire, "tire", tire["tireColor"], 1);
    addLayer(rim, "lip", model["stockRimColorB"], 1);
    addLayer(rim, "spokeB", model["stockRimColorB"], rim.Get("spokeCountB", 0));
    addLayer(rim, "spokeA", model["stockRimColorA"], rim.Get("spokeCountA", 0));

    const std::vector<DataNode> boltOns = studio.Describe("catalogues/bolt_ons.json").Items();
    seat = draw(boltOns.at(model["stockSeatID"].As<int>())["diffuse"]);
    steeringWheel = draw(boltOns.at(model["stockSteeringWheelID"].As<int>())["diffuse"]);

    // The ID is a direct index into the catalogue's list, and 0 or a missing field means no
    // spoiler.
    if (const int id = model.Get("stockSpoilerID", 0); id > 0) {
        const DataNode wing = studio.Describe("catalogues/spoilers.json").Items().at(id);
        const auto map = [&](const char* name) {
            return draw(wing[name].Items().at(model["art"].Get("spoilerType", 0)));
        };
        spoiler = {map("diffuse"), map("normal"), map("mask"), {}};
    }
}

Color Outfit::Wheel(Vec2 offset) const {
    if (glm::length(offset) > 1) return kClear;
    Color color = Color::Hex(glm::length(offset) < 0.45f ? 0x30333c : 0x0c0d12);
    for (const WheelLayer& layer : wheel) {
        for (int copy = 0; copy < layer.count; ++copy) {
            // Five copies lie 72 degrees apart. The sample point is turned rather than the
            // picture, so the copy itself appears turned the other way.
            const float angle = 2 * kPi * copy / layer.count;
            // One wheel radius spans half the diffuse picture's width. The same point samples
            // normal and decal, so a layer's three pictures must share one scale.
            const Vec2 point = Turned(offset, angle) * (layer.diffuse.Width() / 2.0f);
            const Color diffuse = Centred(layer.diffuse, point), normal = Centred(layer.normal, point);
            if (diffuse.a == 0) continue;
            // The normal is turned back with its copy, so that the light falls from one side on
            // all spokes instead of rotating with them. A sideways lean of 0 gives 0.9, and full
            // leans give 1.5 or 0.3.
            const float light = 0.9f + 0.6f * Turned(Vec2(normal.r, normal.g) * 2.0f - 1.0f, -angle).y;
            color = Over(color, (Over(diffuse * layer.color, Centred(layer.decal, point)) * light).WithAlpha(1));
        }
    }
    return color;
}

Color Outfit::Cabin(Vec2 offset) const { return Over(Centred(seat, offset), Centred(steeringWheel, offset)); }

PaintRamp Outfit::Paint(Vec2i pixel) const {
    // Centred adds half the size again, so the livery is read at `pixel` itself, with the bounds
    // check thrown in.
    const Color wrap = Centred(livery, pixel - livery.Size() / 2);
    return {Over(paint.low, wrap * Color::Hex(0x5c5c75)), Over(paint.high, wrap)};
}

void Outfit::FitSpoiler(Skin& car, Vec2 foot) const {
    const Vec2 reach = spoiler.diffuse.Size() / 2;
    car.Each({foot - reach, foot + reach}, [&](Vec2 point, Texel& texel) {
        const Color diffuse = Centred(spoiler.diffuse, point - foot), normal = Centred(spoiler.normal, point - foot);
        if (diffuse.a == 0) return;
        const bool painted = Centred(spoiler.mask, point - foot).r > 0.5f;
        // Undoes the packing of a normal into 0 to 1. Red 0.8 and blue 0.9 give a slope of 0.3 /
        // 0.4 = 0.75, which Texel::Normal turns back into 0.6 and 0.8. The lower limit of 0.1
        // keeps nearly edge-on pixels from producing huge slopes.
        const Vec2 slope = (Vec2(normal.r, normal.g) - 0.5f) / std::max(normal.b - 0.5f, 0.1f);
        // The whole texel is replaced, so any emission beneath the spoiler goes out.
        texel = {painted ? Finish::Paint : Finish::Trim, diffuse, slope};
    });
}

}  // namespace holeshot::assets::cars
