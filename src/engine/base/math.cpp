/*
 * Holds the vector, angle and integer helpers too long for the header, built on glm. Angles come
 * in and go out as degrees, with radians used only inside. ToEuler undoes the turn order that
 * FromEuler multiplies together, and the vector Slerp goes through FromToRotation and the
 * quaternion Slerp.
 */
#include "engine/base/math.h"

#include <glm/gtc/noise.hpp>
#include <glm/gtc/quaternion.hpp>

namespace holeshot {
namespace {

constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

}  // namespace

float MoveTowards(float from, float to, float maxStep) { return from + Clamp(to - from, -maxStep, maxStep); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero matters when `maxStep` is negative, which moves away from `to`: it keeps
    // the division from being by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

int Truncate(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, kIntMin, kIntMax));
}

// nearbyint follows the current rounding mode, by default to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
int RoundHalfEven(double value) { return Truncate(std::nearbyint(value)); }

int SaturatingAdd(int a, int64_t b) {
    // Cutting `b` first keeps the 64-bit sum from overflowing, and the cut is wide enough never to
    // change the result: the lowest int plus 4294967295 is still 2147483647.
    return static_cast<int>(std::clamp(a + std::clamp(b, 2 * kIntMin, 2 * kIntMax + 1), kIntMin, kIntMax));
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return lengths < 1e-12f ? 0 : Degrees(std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)));
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), Direction(axis)); }

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinPitch = Clamp(-m[2][1], -1, 1);
    // Looking straight up or down, yaw and roll are one turn; yaw takes it.
    const bool locked = std::abs(sinPitch) > 0.99999f;
    const Vec3 radians{std::asin(sinPitch), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                       locked ? 0 : std::atan2(m[0][1], m[1][1])};
    // asin and atan2 also give negative angles; -90 becomes 270 here.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Direction(from), b = Direction(to);
    return a == Vec3(0) || b == Vec3(0) ? kNoRotation : Quat(a, b);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Direction(from) == Vec3(0) || Direction(to) == Vec3(0)) return Lerp(from, to, t);
    // Turns the unit direction part of the way, then scales it: (0, 0, 2) to (4, 0, 0) at 0.5
    // points 45 degrees between them with length 3.
    const Quat swing = Slerp(kNoRotation, FromToRotation(from, to), t);
    return swing * Direction(from) * Lerp(glm::length(from), glm::length(to), t);
}

float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(Vec2(x, y)); }

// Rectangles that do not meet give a `max` at or below `min`, which IsEmpty reports.
Rect Rect::Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

}  // namespace holeshot
