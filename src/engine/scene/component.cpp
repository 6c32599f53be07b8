/*
 * Keeps a component's running state in line with its flags and its object, and reaches the
 * engine's services through the object's scene. Create, SetEnabled and End all pass through
 * UpdateRunning, which calls OnEnable or OnDisable only on a change. Nothing runs before Create,
 * so fields can be set first.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"

namespace holeshot {

Scene& Component::GetScene() const { return object->GetScene(); }

Engine& Component::GetEngine() const { return GetScene().GetEngine(); }

void Component::SetEnabled(bool value) {
    enabled = value;
    UpdateRunning();
}

Clock& Component::GetClock() const { return GetEngine().clock; }

Random& Component::GetRandom() const { return GetEngine().random; }

float Component::Time() const { return static_cast<float>(GetClock().Time()); }

float Component::FrameTime() const { return GetClock().FrameTime(); }

float Component::PhysicsStep() const { return GetClock().physicsStep; }

Scheduler::Delay Component::NextFrame() const { return GetEngine().scheduler.NextFrame(); }

Scheduler::Delay Component::Wait(float seconds) const { return GetEngine().scheduler.Wait(seconds); }

Scheduler::Delay Component::WaitRealTime(float seconds) const { return GetEngine().scheduler.WaitRealTime(seconds); }

void Component::Create() {
    if (created || !IsAlive()) return;
    // Set before OnCreate, so a nested Create returns at once.
    created = true;
    OnCreate();
    UpdateRunning();
}

void Component::UpdateRunning() {
    const bool shouldRun = created && enabled && IsAlive() && object->IsActiveInScene();
    // `running` changes before the callback, so a nested call does not repeat it.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (shouldRun && !started) GetScene().mayStart = true;
    shouldRun ? OnEnable() : OnDisable();
}

void Component::End() {
    if (!IsAlive()) return;
    SetEnabled(false);
    if (created) OnDestroy();
    // Last, so that OnDisable and OnDestroy still find the component alive.
    Expire();
}

}  // namespace holeshot
