#pragma once

#include <vector>

#include "engine/scene/clock.h"
#include "engine/tasks/task.h"

namespace holeshot {

/// Wakes the routines that wait for a frame or a time.
class Scheduler {
public:
    struct Delay {
        bool await_ready() const { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) {
            scheduler.sleepers.push_back({Resumer(handle), scheduler.clock.FrameCount(), until, real});
        }
        void await_resume() const {}

        Scheduler& scheduler;
        double until;
        bool real;
    };

    explicit Scheduler(const Clock& clock) : clock(clock) {}

    Delay NextFrame() { return {*this, 0, true}; }
    /// In game time; never ends before the next frame.
    Delay Wait(float seconds) { return {*this, clock.Time() + seconds, false}; }
    /// Whatever the time scale.
    Delay WaitRealTime(float seconds) { return {*this, clock.RealTime() + seconds, true}; }

    void WakeDue();
    void StopAll();

private:
    struct Sleeper {
        Resumer resumer;
        int64_t frame;
        double until;
        bool real;
    };

    const Clock& clock;
    std::vector<Sleeper> sleepers;
};

}  // namespace holeshot
