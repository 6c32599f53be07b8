#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/math.h"

namespace holeshot {

/// A smooth line through keys of (time, value) that never overshoots them. Flat beyond its ends; 0 without keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Vec2> keys) : keys(keys) {}
    /// The times must rise.
    explicit AnimationCurve(std::vector<Vec2> keys) : keys(std::move(keys)) {}

    float Evaluate(float time) const;
    const std::vector<Vec2>& Keys() const { return keys; }

    bool operator==(const AnimationCurve&) const = default;

private:
    float SlopeAt(size_t key) const;

    std::vector<Vec2> keys;
};

}  // namespace holeshot
