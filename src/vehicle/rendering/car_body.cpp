/*
 * Builds the objects that show a car's body: one mesh on the chassis itself and four on new
 * children. The children are handed to a new VehicleRenderer, whose list of layers is then filled
 * by name.
 */
#include "vehicle/rendering/car_body.h"

#include "engine/scene/object.h"

namespace holeshot {
namespace {

/// From the bottom up. The intercooler follows the bumper, in whose mouth it shows.
constexpr const char* kLayers[] = {
    "Base",       "Hood",      "Roof",        "Trunk",      "FrontBumper",      "Intercooler",
    "RearBumper", "SideSkirt", "FrontFender", "RearFender", "SideSkirtOverlap", "Mirror",
    "FrontLight", "RearLight", "Spoiler"};

}  // namespace

VehicleRenderer& BuildCarBody(Object& chassis) {
    const auto addMesh = [&](const char* name, int order) -> MeshRenderer& {
        Object& object = chassis.AddChild(name);
        object.layer = chassis.layer;
        auto& mesh = object.Add<MeshRenderer>();
        mesh.order = order;
        return mesh;
    };
    chassis.Add<MeshRenderer>().order = kCarBodyOrder;
    auto& renderer = chassis.Add<VehicleRenderer>();
    renderer.wheelWellRend = addMesh("WheelWell", kWheelWellOrder);
    // Orders 31 to 33 stack the window, its livery and the glow over the body at 30, while the
    // well at 10 stays behind the wheels.
    renderer.windowRend = addMesh("Window", kCarBodyOrder + 1);
    renderer.windowLiveryRend = addMesh("WindowLivery", kCarBodyOrder + 2);
    renderer.emissionRend = addMesh("Emission", kCarBodyOrder + 3);
    // Clearing drops any default layer, which would otherwise lie beneath these. FindLayer
    // compares names exactly, so "Base" and "BASE" are two different layers.
    renderer.textureList.clear();
    for (const char* name : kLayers) renderer.textureList.emplace_back(name);
    return renderer;
}

}  // namespace holeshot
