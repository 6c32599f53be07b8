#pragma once

#include <cstdint>

namespace holeshot {

/// Game time and the wall clock. Nothing else reads the machine's, so a start time replays a run.
class Clock {
public:
    static constexpr float kDefaultPhysicsStep = 0.02f;

    /// Scaled seconds since the start; inside a physics step, that step's time.
    double Time() const { return inPhysicsStep ? time - unstepped : time; }
    double RealTime() const { return realTime; }
    /// Scaled seconds since the last frame; inside a physics step, the step.
    float FrameTime() const { return inPhysicsStep ? physicsStep : frameTime; }
    float RealFrameTime() const { return realFrameTime; }
    int64_t FrameCount() const { return frameCount; }

    /// Seconds since 1970, UTC.
    double Now() const { return now; }
    int64_t UnixSeconds() const { return static_cast<int64_t>(now); }

    bool InPhysicsStep() const { return inPhysicsStep; }
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    float StepFraction() const { return static_cast<float>(unstepped / physicsStep); }

    void BeginFrame(float seconds, double wallClock) {
        realFrameTime = seconds;
        frameTime = seconds * timeScale;
        realTime += realFrameTime;
        time += frameTime;
        unstepped += frameTime;
        now = wallClock;
        ++frameCount;
    }

    /// True while another physics step is due in this frame.
    bool NextPhysicsStep() {
        inPhysicsStep = physicsStep > 0 && unstepped >= physicsStep;
        if (inPhysicsStep) unstepped -= physicsStep;
        return inPhysicsStep;
    }

    float timeScale = 1;
    float physicsStep = kDefaultPhysicsStep;

private:
    double time = 0;
    double realTime = 0;
    double unstepped = 0;
    double now = 0;
    float frameTime = 0;
    float realFrameTime = 0;
    int64_t frameCount = 0;
    bool inPhysicsStep = false;
};

}  // namespace holeshot
