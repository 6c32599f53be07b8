/*
 * Builds the rooms around a car from one shared shell: a wall, a floor and two props whose
 * pictures come from a folder. The garage picks its folder by kind, then adds a light strip to the
 * showroom or a pendant and its cone of light to the lock-up. The paint booth is the bare shell.
 */
#include "scenes/sets/rooms.h"

#include "engine/engine.h"
#include "scenes/sets/scenery.h"
#include "vehicle/rendering/show_effects.h"

namespace holeshot {
namespace {

constexpr float kPropPixelsPerUnit = 48, kPropZ = 1.5f;

/// `folder` holds the pictures of the wall, the floor, and what stands to the left and right of the car.
Object& BuildRoom(Object& parent, const std::string& folder) {
    constexpr Row kRoom{-36, 36};
    // The floor's far edge uses the wall's z too, so the two meet without a gap.
    constexpr float kWallZ = 8, kPropX = 4.4f;

    Object& room = parent.AddChild("Room");
    AddBackdrop(room, folder + "/wall", 32, kRoom, kWallZ);
    AddFloor(room, {folder + "/floor", {48, 10}, kWallZ, -12}, kRoom);
    AddProp(room, {folder + "/left", kPropPixelsPerUnit}, {-kPropX, 0, kPropZ});
    AddProp(room, {folder + "/right", kPropPixelsPerUnit}, {kPropX, 0, kPropZ});
    return room;
}

/// Lamps that chase one another along the foot of the back wall.
void AddLightStrip(Object& room) {
    constexpr float kLength = 32, kLamps = 96;
    constexpr int kSteps = 64;
    Object& object = room.AddChild("LightStrip", {0, 0.12f, 7.9f});
    // The texture coordinate runs from 0 to 96 over 32 units, which puts 3 lamps in each unit.
    auto& strip = object.Add<MeshRenderer>(Mesh::Upright({kLength, 0.14f}, {{0, 0}, {kLamps, 1}}),
                                           room.GetEngine().graphics.CreateMaterial("LightStrip"));
    auto& lights = object.Add<LightTechHandler>(strip);
    lights.animSpeed = 0.12f;
    // One smooth wave: 0 at step 0, 1 at step 32 and almost 0 again at step 63, so it repeats
    // without a jump.
    for (float step = 0; step < kSteps; ++step) {
        lights.animationFloats.emplace_back(step / 8, 0.5f - 0.5f * std::cos(2 * kPi * step / kSteps));
    }
}

}  // namespace

void BuildGarageSet(Object& parent, GarageKind kind) {
    // In the order of GarageKind, whose value is the index.
    constexpr const char* kFolders[] = {"places/lockup", "places/workshop", "places/showroom"};
    Object& room = BuildRoom(parent, kFolders[static_cast<int>(kind)]);
    if (kind == GarageKind::Showroom) AddLightStrip(room);
    if (kind != GarageKind::LockUp) return;
    AddProp(room, {"places/lockup/pendant", kPropPixelsPerUnit}, {0, 3.2f, kPropZ});
    AddProp(room, {"places/cone", kPropPixelsPerUnit, Flat::Kind::Light}, {0, -0.07f, kPropZ - 0.1f});
}

void BuildPaintBoothSet(Object& parent) { BuildRoom(parent, "places/booth"); }

}  // namespace holeshot
