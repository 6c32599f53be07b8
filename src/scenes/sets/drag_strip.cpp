#include "scenes/sets/drag_strip.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "scenes/sets/scenery.h"

namespace holeshot {
namespace {

/// A whole number of track tiles before the start, so that the pools of light lie under the floodlights.
constexpr float kBegin = -48, kEnd = 2016;
constexpr Row kLength{kBegin, kEnd};
constexpr float kStartLineX = 2.4f;
constexpr float kWallZ = 1, kRailZ = -10.2f, kShoreZ = 24;
constexpr Vec2 kTrackPixelsPerUnit{32, 12};

/// Paint from one edge line to the other.
Ground AcrossLanes(const char* picture) { return {picture, kTrackPixelsPerUnit, 0.1f, -8.2f}; }

/// A picture that low qualities leave out: `minQuality` is one of Graphics' levels of detail.
Flat Detail(std::string picture, float pixelsPerUnit, int minQuality) {
    return {std::move(picture), pixelsPerUnit, Flat::Kind::Cutout, minQuality};
}

/// Beyond the yard: ships, sheds and cranes.
Flat Distant(std::string picture, float pixelsPerUnit) {
    return Detail(std::move(picture), pixelsPerUnit, Graphics::kFarLayers);
}

void AddHarbour(Object& set) {
    // The lowest quality shows the night sky instead of the city. The yard hides its foot.
    AddBackdrop(set, "places/skyline", 1.7f, {-790, 1700}, 300, -38, Graphics::kMinorDetail, true);
    AddProps(set, Distant("places/strip/ship", 4.4f), {60, kEnd, 310}, 120, -6.8f);
    AddFloor(set, {"places/strip/yard", {8, 4.2f}, kShoreZ, kWallZ}, kLength);
    AddProps(set, Distant("places/strip/sheds", 12), {kBegin, kEnd, 71}, kShoreZ);
    AddProps(set, Distant("places/strip/crane", 12), {42, kEnd, 142}, kShoreZ - 1);
}

void AddTrackside(Object& set) {
    constexpr float kStandZ = 10, kPixelsPerUnit = 20, kPeriod = 100;
    // Two stands at the start and at each distance board, with hoardings between them.
    for (const float x : {-15.5f, 7.5f}) {
        AddProps(set, Detail("places/strip/stand", kPixelsPerUnit, Graphics::kMinorDetail), {x, kEnd, kPeriod},
                 kStandZ);
    }
    AddProps(set, Detail("places/strip/hoarding_tires", kPixelsPerUnit, Graphics::kMinorDetail), {34, kEnd, kPeriod},
             kStandZ);
    AddProps(set, Detail("places/strip/hoarding_radio", kPixelsPerUnit, Graphics::kMinorDetail), {64, kEnd, kPeriod},
             kStandZ);
    AddProp(set, {"places/strip/tower", 24}, {-6.5f, 0, 6});
    AddProps(set, Detail("places/strip/floodlight", 25, Graphics::kMinorDetail), {kBegin + 10.5f, kEnd, 24}, 3);
    // Each board stands just short of its mark, clear of the finish gantry.
    for (int metres = 100; metres <= 800; metres += 100) {
        AddProp(set, {fmt::format("places/strip/board_{}", metres), 27}, {metres - 4, 0, kWallZ + 0.3f});
    }
}

}  // namespace

void BuildDragStrip(Object& parent) {
    Object& set = parent.AddChild("Drag strip");
    AddHarbour(set);
    AddTrackside(set);
    AddFloor(set, {"places/strip/track", kTrackPixelsPerUnit, kWallZ, -18}, kLength);
    // The picture begins with the burnout marks, 8 units before its line.
    AddMarking(set, AcrossLanes("places/strip/start"), kStartLineX - 8);
    AddProps(set, {"places/strip/wall", 28}, kLength, kWallZ);
    AddProps(set, {"places/strip/rail", 64}, kLength, kRailZ);
}

void BuildFinishGantry(Object& parent) {
    constexpr float kNearLegZ = -9, kFarLegZ = 0.8f, kBeamY = 4.85f;

    Object& gantry = parent.AddChild("Finish gantry");
    AddMarking(gantry, AcrossLanes("places/strip/finish"), 0);
    AddProp(gantry, {"places/strip/gantry_sign", 28}, {0, 0, kFarLegZ});
    AddProp(gantry, {"places/strip/gantry_leg", 32}, {0, 0, kNearLegZ});
    // The beam runs away from the camera, so it opens out and closes again as the car passes under it.
    const Flat beam{"places/strip/gantry_beam", 20};
    AddProp(gantry, beam, {0, kBeamY, (kNearLegZ + kFarLegZ) / 2}).GetObject().SetLocalRotation(AngleAxis(90, kUp));
}

MeshRenderer& BuildLightTree(Object& parent) {
    constexpr Vec2 kSize{1.1f, 2.8f};
    Engine& engine = parent.GetEngine();
    return parent.AddChild("Light tree", {kStartLineX + 2.2f, kSize.y / 2, -4})
        .Add<MeshRenderer>(Mesh::Upright(kSize), engine.graphics.CreateMaterial("Light Tree"),
                           engine.pictures.Get("places/strip/tree"));
}

}  // namespace holeshot
