#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"

namespace holeshot {

Engine::Engine(EngineOptions engineOptions, std::unique_ptr<Platform> device)
    : options(std::move(engineOptions)),
      platform(std::move(device)),
      random(options.seed),
      audio(std::make_unique<Audio>(options.audio)),
      physics(std::make_unique<Physics>()) {}

Engine::~Engine() { Quit(); }

void Engine::Quit() {
    Call(&Component::OnQuit);
    scenes.UnloadAll();
    files.Drain();
    network.Drain();
    scheduler.StopAll();
}

void Engine::RunFrame(float seconds, double wallClock) {
    clock.BeginFrame(seconds, wallClock);
    if (scenes.ApplyChanges()) ui.UpdateLayout();
    platform->PollEvents(input);
    input.BeginFrame();
    ui.RouteInput();

    while (clock.NextPhysicsStep()) {
        ++stepCount;
        Call(&Component::OnPhysicsStep);
        physics->Step(clock.physicsStep);
    }

    StartNew();
    Call(&Component::OnFrame);
    scheduler.WakeDue();
    DeliverWork();
    // Whatever was made in this frame starts before it is first drawn.
    StartNew();
    Call(&Component::OnLateFrame);
    for (Scene* scene : scenes.Loaded()) scene->EndFrame();
    ui.UpdateLayout(/*hiddenToo=*/false);
    audio->Update(seconds);
}

void Engine::Draw() {
    stage.DrawAll();
    ui.Draw();
}

Bitmap Engine::Screenshot() {
    Draw();
    return graphics.Read(nullptr);
}

void Engine::StartNew() {
    for (Scene* scene : scenes.Loaded()) scene->StartNew();
}

void Engine::Call(void (Component::*method)()) {
    for (Scene* scene : scenes.Loaded()) scene->Call(method);
}

void Engine::DeliverWork() {
    // Stores load one after another; a moment's patience spares them a whole frame each.
    constexpr std::chrono::milliseconds kFilePatience{2};
    files.Deliver(kFilePatience);
    network.Deliver();
    while (options.lockstep && !(files.IsIdle() && network.IsIdle())) {
        files.Drain();
        network.Drain();
    }
}

}  // namespace holeshot
