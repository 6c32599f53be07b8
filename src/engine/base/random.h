#pragma once

#include <cstdint>
#include <iterator>

namespace holeshot {

/// A seeded generator that gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high) {
        if (high <= low) return low;
        return static_cast<int>(low + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{high} - low)));
    }

    /// From `low` to `high`, both included.
    float Range(float low, float high) { return low + (high - low) * Value(); }

    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }

    /// A position in `items`; 0 when there are none.
    int Index(const auto& items) { return Range(0, static_cast<int>(std::size(items))); }

    /// One of `items`, which must not be empty.
    decltype(auto) Pick(auto& items) { return items[Index(items)]; }

    uint64_t Next() {
        uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

private:
    uint64_t state;
};

}  // namespace holeshot
