#pragma once

#include <string>

#include "engine/gfx/renderer.h"
#include "engine/scene/object.h"

namespace holeshot {

// What the sets are built from. Everything faces a camera that looks along +z, and positions are the parent's own.

/// A picture, and how it is shown in the world.
struct Flat {
    /// Solid is the cheapest to draw. Light brightens what lies behind it. Cutouts and light are drawn as the strips
    /// of their picture that hold something, since every pixel of a quad costs as much to blend as a full one.
    enum class Kind { Cutout, Solid, Light };

    std::string picture;
    float pixelsPerUnit = 1;
    Kind kind = Kind::Cutout;
    /// The lowest quality level that draws it; light is always left out below Medium.
    int minQuality = 0;
    /// How far a solid picture's bottom row goes on below it, in picture heights.
    float skirt = 0;
};

/// Copies side by side along x. The first has its left edge at `from`, and the last begins before `to`.
struct Row {
    float from = 0;
    float to = 0;
    /// From one copy to the next; 0 joins them edge to edge.
    float spacing = 0;
};

/// Ground that is seen at a slant, and so has fewer pixels to the unit in depth than across.
struct Ground {
    std::string picture;
    Vec2 pixelsPerUnit{1};
    /// Where the picture's top edge lies.
    float farZ = 0;
    /// Should the picture end before this, its bottom row goes on.
    float nearZ = 0;
};

/// Stands a picture up, with the middle of its bottom edge at `foot`.
MeshRenderer& AddProp(Object& parent, const Flat& flat, Vec3 foot);
void AddProps(Object& parent, const Flat& flat, Row row, float z, float y = 0);

/// The solid layer behind everything else. Its top and bottom rows go on, so that no camera sees past it; where the
/// floor in front hides its foot from every camera, `footHidden` spares shading the bottom's skirt, and `hiddenShare`
/// the share of its height above the foot that what stands in front hides too. Below `minQuality` the camera's clear
/// colour takes its place.
void AddBackdrop(Object& parent, const std::string& picture, float pixelsPerUnit, Row row, float z, float y = 0,
                 int minQuality = 0, bool footHidden = false, float hiddenShare = 0);

/// At y = 0.
void AddFloor(Object& parent, const Ground& ground, Row row);
/// Paint on the floor, with its left edge at `x`.
void AddMarking(Object& parent, const Ground& paint, float x);

}  // namespace holeshot
