#pragma once

#include <memory>
#include <string>

#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/worker.h"

namespace holeshot {

struct EngineOptions {
    /// Where saves and preferences are kept.
    std::string dataFolder;
    uint64_t seed = 1;
    /// Each frame waits for the file and network work in flight, so that a run can be repeated exactly.
    bool lockstep = false;
};

/// The platform layer's services, and the frame that drives them.
class Engine {
public:
    explicit Engine(EngineOptions options);
    /// Tells the components, unloads the scenes and waits for pending saves.
    ~Engine();

    /// Everything of one frame but the drawing. `wallClock` is in seconds since 1970.
    void RunFrame(float seconds, double wallClock);
    int64_t StepCount() const { return stepCount; }

    const EngineOptions options;
    Clock clock;
    Random random;
    Scheduler scheduler{clock};
    /// One thread, so that file work is first come, first served.
    Worker files{1};
    Worker network{4};
    Scenes scenes{*this};

private:
    void StartNew();
    void Call(void (Component::*method)());
    void DeliverWork();

    int64_t stepCount = 0;
};

}  // namespace holeshot
