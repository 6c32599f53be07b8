#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

namespace holeshot {

// Space is left-handed with y up: an object's forward is its local z and its right is its local x.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Unlike std::clamp, crossed limits are allowed: the lower one wins.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// The point the fraction `t` of the way from `from` to `to`, never beyond either.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, as 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Toward zero. What does not fit saturates, and what is not a number gives 0.
int Truncate(double value);
int RoundHalfEven(double value);
int SaturatingAdd(int a, int64_t b);

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Direction(const Vector& vector) {
    const float length = glm::length(vector);
    return length < 1e-5f ? Vector(0) : vector / length;
}

/// In degrees; 0 when either vector has no length.
float AngleBetween(Vec3 a, Vec3 b);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y, in degrees.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
/// Swings the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Smooth noise from about 0 to 1.
float PerlinNoise(float x, float y);

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersect(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace holeshot
