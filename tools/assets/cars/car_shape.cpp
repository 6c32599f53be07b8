/*
 * Reads a model's description into outlines and landmarks, and turns the path language into
 * points. The constructor fills its tables in steps, because Path already reads them while later
 * entries are being made. Path splits the text into words, resolves x and y through Coordinate,
 * and rounds the collected corners at the end. ArchPath and Arch share ArchReach, so an arch that
 * is drawn and the test for being inside it agree.
 */
#include "assets/cars/car_shape.h"

#include <sstream>

namespace holeshot::assets::cars {
namespace {

constexpr float kWheelRadiusAtSizeOne = 22 * 0.0135f * kPixelsPerUnit;

/// "nose-4" is the landmark "nose" and the offset -4; a plain number has no landmark.
struct Term {
    // The landmark ends at the first sign or digit and strtof reads the rest, so "nose" alone has
    // offset 0.
    explicit Term(const std::string& text) : landmark(text.substr(0, text.find_first_of("+-0123456789"))) {
        offset = std::strtof(text.c_str() + landmark.size(), nullptr);
    }

    std::string landmark;
    float offset = 0;
};

}  // namespace

CarShape::CarShape(const DataNode& art) {
    const auto path = [&](const char* field, bool closed) {
        return Path(art[field].As<std::string>(), closed, art[field]);
    };
    // Path reads the members set so far, so this order matters: the body is parsed before any
    // landmark exists and must be given in plain numbers.
    body = {path("body", true)};
    crease = {path("crease", false), 1};
    seat = art["seat"].As<Vec2>();
    wheelSize = art["wheelSize"].As<float>();
    wheelRadius = wheelSize * kWheelRadiusAtSizeOne;
    archRadius = wheelRadius + art.Get("archGap", 2.0f);
    art.Read("archSquareness", archSquareness);

    const float length = std::round(body.Bounds().max.x), hub = std::round(wheelRadius);
    // Centres the car across the texture and puts the hub on row 32 whatever the wheel size:
    // length 200 and radius 16.6 give (28, 15).
    origin = {(kBodyWidth - static_cast<int>(length)) / 2, kHubRow - static_cast<int>(hub)};

    // Hubs lie between pixels, because a wheel is an even number of them wide.
    const Vec2 axles = art["axles"].As<Vec2>() - 0.5f;
    const Vec4 cabin = art["cabin"].As<Vec4>();
    const Vec2 bumpers = art["bumpers"].As<Vec2>(), mirror = art["mirror"].As<Vec2>();
    const Vec2 hood = art.Get("hood", Vec2(cabin.w + 3, length - 12));
    across = {{"tail", 0},
              {"nose", length},
              {"rearAxle", axles.x},
              {"frontAxle", axles.y},
              {"tailArch", std::round(axles.x - archRadius)},
              {"sillStart", std::round(axles.x + archRadius)},
              {"sillEnd", std::round(axles.y - archRadius)},
              {"noseArch", std::round(axles.y + archRadius)},
              {"deck", cabin.x},
              {"roofBack", cabin.y},
              {"roofFront", cabin.z},
              {"cowl", cabin.w},
              {"hoodBack", hood.x},
              {"hoodMid", std::round((hood.x + hood.y) / 2)},
              {"hoodFront", hood.y},
              {"lid", art["lid"].As<float>()},
              {"mirror", mirror.x}};
    // Comes after `across` and the body, which X, Top and Under read here.
    heights = {{"hub", hub - 0.5f},
               {"sill", std::round(Under((axles.x + axles.y) / 2))},
               {"chin", std::round(Under(length - 9))},
               {"heel", std::round(Under(10))},
               {"lid", std::round(Top(X("lid")))},
               {"rearBumper", bumpers.x},
               {"frontBumper", bumpers.y},
               {"mirror", mirror.y}};
    // Lamps come last, so their paths may use the landmarks above. A lamp is then known both as an
    // outline and as the middle of its bounds.
    for (const char* lamp : {"headlamp", "taillamp"}) {
        lamps[lamp] = path(lamp, true);
        const Vec2 middle = Figure{lamps[lamp]}.Bounds().Center();
        across[lamp] = std::round(middle.x);
        heights[lamp] = std::round(middle.y);
    }
}

std::vector<Vec2> CarShape::Path(const std::string& text, bool closed, const DataNode& source) const {
    std::vector<Corner> corners;
    std::optional<Vec2> lastOnTop;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const size_t comma = word.find(','), tilde = word.find('~');
        if (comma == std::string::npos) {
            const Term term(word);
            const bool front = term.landmark == "frontArch";
            if (!front && term.landmark != "rearArch" && !lamps.contains(word)) source.Fail("no path named " + word);
            for (const Vec2 point :
                 lamps.contains(word) ? lamps.at(word) : ArchPath(front ? FrontHub() : RearHub(), term.offset)) {
                corners.push_back({point});
            }
            continue;
        }
        const std::string xText = word.substr(0, comma), yText = word.substr(comma + 1);
        Vec2 at{0};
        // `face` and `stern` depend on y, so y is worked out first. Otherwise x is, because `top`,
        // `under` and `crease` depend on it.
        if (xText.starts_with("face") || xText.starts_with("stern")) {
            at.y = Coordinate(yText, 1, xText.starts_with("face") ? X("nose") : 0, source);
            at.x = Coordinate(xText, 0, at.y, source);
        } else {
            at.x = Coordinate(xText, 0, 0, source);
            at.y = Coordinate(yText, 1, at.x, source);
        }
        const Term height(yText);
        const auto onTop = height.landmark == "top" ? std::optional(Vec2(at.x, height.offset)) : std::nullopt;
        // Follows the profile between two `top` points: 20 pixels apart makes 5 steps, hence 4
        // extra corners, with the offset blended along the way. Less than 8 pixels apart adds
        // none.
        if (onTop && lastOnTop) {
            const int steps = static_cast<int>(std::abs(onTop->x - lastOnTop->x) / 4);
            for (int step = 1; step < steps; ++step) {
                const Vec2 between = Lerp(*lastOnTop, *onTop, static_cast<float>(step) / steps);
                corners.push_back({{between.x, Top(between.x) + between.y}});
            }
        }
        lastOnTop = onTop;
        corners.push_back({at, tilde == std::string::npos ? 0 : Term(word.substr(tilde + 1)).offset});
    }
    if (corners.empty()) source.Fail("a path needs a point");
    return RoundCorners(corners, closed);
}

float CarShape::Coordinate(const std::string& text, int axis, float other, const DataNode& source) const {
    const auto [landmark, offset] = Term(text);
    const auto& fixed = axis == 0 ? across : heights;
    if (landmark.empty()) return offset;
    // Fixed landmarks are kept per axis, so "mirror" and "lid" mean one number as x and another as
    // y.
    if (fixed.contains(landmark)) return fixed.at(landmark) + offset;
    if (landmark == "top") return Top(other) + offset;
    if (landmark == "under") return Under(other) + offset;
    if (landmark == "crease") return Crease(other) + offset;
    if (landmark == "stern") return body.Span(1, other).x + offset;
    if (landmark == "face") return body.Span(1, other).y + offset;
    source.Fail("no landmark named " + landmark);
}

float CarShape::ArchReach(Vec2 direction) const {
    // Below the hub the opening stretches to about 1.58 radii straight down. Above it, squareness
    // 4 reaches 1.19 radii at 45 degrees. Both formulas give archRadius at hub height, so the
    // halves meet.
    if (direction.y < 0) return archRadius / std::sqrt(1 - 0.6f * direction.y * direction.y);
    const float sum = std::pow(std::abs(direction.x), archSquareness) + std::pow(direction.y, archSquareness);
    return archRadius / std::pow(std::max(sum, 0.01f), 1 / archSquareness);
}

Probe CarShape::Arch(Vec2 point) const {
    // A point exactly halfway between the axles counts as the rear arch's. Depth is measured along
    // the ray from the hub.
    const Vec2 offset = point - (point.x * 2 > X("frontAxle") + X("rearAxle") ? FrontHub() : RearHub());
    const Vec2 outward = Direction(offset);
    return {ArchReach(outward) - glm::length(offset), outward};
}

std::vector<Vec2> CarShape::ArchPath(Vec2 hub, float offset) const {
    std::vector<Vec2> points;
    // Runs from the nose side over the top to the tail side, so the next word of a path carries on
    // from the tail side.
    for (float degrees = -30; degrees <= 210; degrees += 5) {
        const Vec2 direction{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
        const Vec2 point = hub + direction * (ArchReach(direction) + offset);
        if (point.y > Under(point.x) + 1) points.push_back(point);
    }
    return points;
}

}  // namespace holeshot::assets::cars
