#pragma once

#include "engine/base/random.h"
#include "engine/scene/ref.h"
#include "engine/tasks/scheduler.h"

namespace holeshot {

class Collider;
class Engine;
class Object;
class Scene;

/// Behaviour on an object. A builder adds it and sets its fields; then the engine calls the On... methods.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *object; }
    Scene& GetScene() const;
    Engine& GetEngine() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object: only then does it get frames and steps.
    bool IsRunning() const { return running; }

protected:
    /// When the scene or template that made it is complete, active or not; otherwise before its first other call.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before its first frame or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDisable() {}
    /// The game is closing, and every scene is still there.
    virtual void OnQuit() {}
    virtual void OnDestroy() {}

    Clock& GetClock() const;
    Random& GetRandom() const;
    /// Game time in seconds.
    float Time() const;
    /// The frame's length, or the step's inside a physics step.
    float FrameTime() const;
    float PhysicsStep() const;

    Scheduler::Delay NextFrame() const;
    Scheduler::Delay Wait(float seconds) const;
    Scheduler::Delay WaitRealTime(float seconds) const;

private:
    friend class Engine;
    friend class Object;
    friend class Physics;
    friend class Scene;

    void Create();
    void UpdateRunning();
    void End();

    Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
};

}  // namespace holeshot
