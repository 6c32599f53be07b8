#include "engine/tasks/task.h"

#include "engine/base/log.h"

namespace holeshot {

Resumer& Resumer::operator=(Resumer&& other) noexcept {
    const Resumer dropped(std::exchange(state, std::move(other.state)));
    return *this;
}

Resumer::~Resumer() {
    if (state) state->Stop();
}

void Resumer::Resume() {
    if (const auto held = std::move(state)) held->Resume();
}

bool Resumer::IsWanted() const { return state && state->IsWanted(); }

TaskState::~TaskState() {
    DestroyFrame();
    try {
        RethrowFailure();
    } catch (const std::exception& error) {
        LogError("A task that nothing awaited failed: {}", error.what());
    }
}

void TaskState::Resume() {
    if (!IsWanted()) return Stop();
    running = true;
    frame.resume();
    running = false;
    if (stopped) return Stop();
    if (!finished) return;
    DestroyFrame();
    waiter.Resume();
}

void TaskState::Stop() {
    stopped = true;
    // A routine that stops itself runs on to its next wait, and Resume ends it there.
    if (running) return;
    // Its own sub-routines end with it. A save that it was waiting for does not.
    if (const auto inner = std::exchange(awaited, {}).lock(); inner && owner && inner->owner == owner) inner->Stop();
    DestroyFrame();
    waiter = {};
}

void TaskState::RethrowFailure() {
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void TaskState::DestroyFrame() {
    if (frame) std::exchange(frame, nullptr).destroy();
}

}  // namespace holeshot
