/*
 * Evaluates a smooth curve through keys sorted by time, holding the end values outside them.
 */
#include "engine/base/curve.h"

namespace holeshot {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that NaN also gives the first value.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    size_t next = 1;
    while (keys[next].x <= time) ++next;
    const Vec2 from = keys[next - 1], span = keys[next] - from;
    const float t = (time - from.x) / span.x;
    // The bends are how far the slopes at both ends differ from a straight line. For keys (0, 0),
    // (1, 1) and (2, 1) at time 0.5, they are 0 and 1, giving 0.5 + 0.25 * 0.5 = 0.625.
    const float bendIn = SlopeAt(next - 1) * span.x - span.y;
    const float bendOut = span.y - SlopeAt(next) * span.x;
    return from.y + span.y * t + t * (1 - t) * (bendIn * (1 - t) + bendOut * t);
}

float AnimationCurve::SlopeAt(size_t key) const {
    const auto chord = [&](size_t i) { return (keys[i + 1].y - keys[i].y) / (keys[i + 1].x - keys[i].x); };
    if (key == 0) return chord(0);
    if (key == keys.size() - 1) return chord(key - 1);
    // The harmonic mean keeps each span between its two keys.
    const float before = chord(key - 1), after = chord(key);
    // Where the curve turns or runs level the slope is 0, so it cannot overshoot the key. Slopes
    // of 1 and 3 give 1.5.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace holeshot
