#pragma once

#include <map>
#include <string>

#include "assets/figure.h"
#include "engine/base/data_node.h"

namespace holeshot::assets::cars {

inline constexpr int kBodyWidth = 256, kBodyHeight = 128;
inline constexpr int kHubRow = 32;
inline constexpr float kPixelsPerUnit = 56;

/// The side view of a model, from the "art" of its description: x counts pixels from the tail, y from the road.
///
/// A path is a list of points, "x,y" or "x,y~reach" for a rounded corner. In place of a number it may name a
/// landmark, as in "nose-4,chin+2", which is how one kit fits every model. `top`, `under` and `crease` are heights
/// at the point's x, and a path between two `top` points follows the profile; `face` and `stern` are the ends of
/// the car at the point's y. "frontArch+3", "rearArch+3", "headlamp" and "taillamp" each stand for a whole path.
class CarShape {
public:
    explicit CarShape(const DataNode& art);

    /// Complaints about the text name `source`.
    std::vector<Vec2> Path(const std::string& text, bool closed, const DataNode& source) const;

    float X(const std::string& landmark) const { return across.at(landmark); }
    float Y(const std::string& landmark) const { return heights.at(landmark); }
    float Top(float x) const { return body.Span(0, x).y; }
    float Under(float x) const { return body.Span(0, x).x; }
    float Crease(float x) const { return crease.Span(0, x).x; }

    Vec2 FrontHub() const { return {X("frontAxle"), Y("hub")}; }
    Vec2 RearHub() const { return {X("rearAxle"), Y("hub")}; }
    /// The opening of the nearer wheel arch.
    Probe Arch(Vec2 point) const;

    Figure body;
    Figure crease;
    /// The driver's hip point.
    Vec2 seat{0};
    float wheelSize = 1;
    float wheelRadius = 0;
    /// The pixel of the body texture where the tail meets the road.
    Vec2i origin{0};

private:
    float Coordinate(const std::string& term, int axis, float other, const DataNode& source) const;
    std::vector<Vec2> ArchPath(Vec2 hub, float offset) const;
    float ArchReach(Vec2 direction) const;

    float archRadius = 0;
    /// 2 is a circle; more is squarer.
    float archSquareness = 2;
    std::map<std::string, float> across, heights;
    std::map<std::string, std::vector<Vec2>> lamps;
};

}  // namespace holeshot::assets::cars
