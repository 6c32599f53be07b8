#include "scenes/sets/rooms.h"

#include "scenes/sets/scenery.h"

namespace holeshot {
namespace {

constexpr float kPropPixelsPerUnit = 48, kPropZ = 1.5f;

/// `folder` holds the pictures of the wall, the floor, and what stands to the left and right of the car.
Object& BuildRoom(Object& parent, const std::string& folder) {
    constexpr Row kRoom{-36, 36};
    constexpr float kWallZ = 8, kPropX = 4.4f;

    Object& room = parent.AddChild("Room");
    AddBackdrop(room, folder + "/wall", 32, kRoom, kWallZ);
    AddFloor(room, {folder + "/floor", {48, 10}, kWallZ, -12}, kRoom);
    AddProp(room, {folder + "/left", kPropPixelsPerUnit}, {-kPropX, 0, kPropZ});
    AddProp(room, {folder + "/right", kPropPixelsPerUnit}, {kPropX, 0, kPropZ});
    return room;
}

}  // namespace

void BuildGarageSet(Object& parent, GarageKind kind) {
    constexpr const char* kFolders[] = {"places/lockup", "places/workshop", "places/showroom"};
    Object& room = BuildRoom(parent, kFolders[static_cast<int>(kind)]);
    if (kind != GarageKind::LockUp) return;
    AddProp(room, {"places/lockup/pendant", kPropPixelsPerUnit}, {0, 3.2f, kPropZ});
    AddProp(room, {"places/cone", kPropPixelsPerUnit, Flat::Kind::Light}, {0, -0.07f, kPropZ - 0.1f});
}

void BuildPaintBoothSet(Object& parent) { BuildRoom(parent, "places/booth"); }

}  // namespace holeshot
