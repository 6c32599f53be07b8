#include "engine/tasks/scheduler.h"

namespace holeshot {

void Scheduler::WakeDue() {
    // Sixty frames of a sixtieth must count as a second, rounding or not.
    constexpr double kSlack = 1e-5;
    for (Sleeper& sleeper : std::exchange(sleepers, {})) {
        if (!sleeper.resumer.IsWanted()) continue;
        const double now = sleeper.real ? clock.RealTime() : clock.Time();
        if (sleeper.frame < clock.FrameCount() && now + kSlack >= sleeper.until) {
            sleeper.resumer.Resume();
        } else {
            sleepers.push_back(std::move(sleeper));
        }
    }
}

void Scheduler::StopAll() { std::exchange(sleepers, {}).clear(); }

}  // namespace holeshot
