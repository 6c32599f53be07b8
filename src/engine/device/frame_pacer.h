#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace holeshot {

/// Holds real frames to a rate, without drift.
class FramePacer {
public:
    /// Waits until the next frame is due, and gives the seconds since the last. A rate of 0 or less is no cap.
    float Pace(int framesPerSecond) {
        // After a stall the game slows down for a moment, rather than jumping ahead.
        constexpr float kLongestFrame = 0.1f;
        behind = true;
        if (framesPerSecond > 0) {
            const auto next = due + std::chrono::nanoseconds(1'000'000'000 / framesPerSecond);
            behind = next <= Steady::now();
            due = std::max(next, Steady::now());
            std::this_thread::sleep_until(due);
        }
        const auto now = Steady::now();
        const std::chrono::duration<float> elapsed = now - last;
        last = now;
        return std::min(elapsed.count(), kLongestFrame);
    }

    /// Whether the last frame came due before it was paced, or was not held to a rate: no time is to spare.
    bool Behind() const { return behind; }

    /// The machine's own clock, in seconds since 1970.
    static double WallClock() {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point last = Steady::now();
    Steady::time_point due = last;
    bool behind = true;
};

}  // namespace holeshot
