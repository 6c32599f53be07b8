#include "engine/engine.h"

#include <malloc.h>

#include "engine/audio/audio.h"
#include "engine/device/code_pages.h"
#include "engine/physics/physics.h"

namespace holeshot {
namespace {

// The allocator gives each thread a heap of its own, and pixels decoded on one and freed on the main thread leave it
// holding pages: a second heap, shared by the other threads, keeps about 10 MB less resident than one for each, and
// several MB less than one for all, whose frees scatter the main thread's. Set before any thread starts, the
// renderer's among them, since the allocator reads it once, when a thread first needs a heap.
[[maybe_unused]] const int kTwoHeaps = mallopt(M_ARENA_MAX, 2);

/// Adds the milliseconds that `work` takes to `total`.
void Time(double& total, const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Engine::Engine(EngineOptions engineOptions, std::unique_ptr<Platform> device)
    : options(std::move(engineOptions)),
      platform(std::move(device)),
      random(options.seed),
      audio(std::make_unique<Audio>(options.audio)),
      physics(std::make_unique<Physics>()) {
    // A block the size of a car's map or larger gets pages of its own, given back as it is freed. Left to itself the
    // allocator raises that threshold each time such a block is freed, and every picture let go of after that leaves
    // its pages resident in the heap. The renderer's 64 KB blocks, taken and freed each frame, stay in the heap, and so
    // does a frame's worth of free space at its top.
    mallopt(M_MMAP_THRESHOLD, 100 << 10);
    mallopt(M_TRIM_THRESHOLD, 2 << 20);
    graphics.ReadyInBackground(options.readyingThreads);
    // A run that readies the renderer's code draws: its context is made now, and the readying starts beside the
    // loading of the content, rather than as the first frame first draws.
    if (options.readyingThreads > 0) graphics.Prepare();
}

Engine::~Engine() { Quit(); }

void Engine::Quit() {
    // Its interface may show what the scenes are about to take with them.
    open.reset();
    ui.DropBuilt();
    Call(&Component::OnQuit);
    scenes.UnloadAll();
    files.Drain();
    network.Drain();
    scheduler.StopAll();
}

void Engine::RunFrame(float seconds, double wallClock) {
    clock.BeginFrame(seconds, wallClock);
    ++split.frames;
    // The interface built for it may show what a change of scene lets go of.
    if (scenes.ChangesWaiting()) CloseFrame();
    Time(split.calls, [&] {
        if (scenes.ApplyChanges()) {
            ui.UpdateLayout();
            graphics.ReleaseCompilerCode();
            fileBytesReleased = fileBytesSeen = ResidentFileBytes();
            changedInFrame = clock.FrameCount();
        }
        KeepCompilerCodeOut();
        GiveBackFreePages();
    });
    Time(split.input, [&] {
        platform->PollEvents(input);
        input.BeginFrame();
        ui.RouteInput();
    });

    Time(split.physics, [&] {
        while (clock.NextPhysicsStep()) {
            ++stepCount;
            Call(&Component::OnPhysicsStep);
            physics->Step(clock.physicsStep);
        }
    });
    // The world of the frame left open has been filled meanwhile, and the rest is filled while this one goes on.
    HandOver();

    Time(split.calls, [&] {
        StartNew();
        Call(&Component::OnFrame);
        scheduler.WakeDue();
        DeliverWork();
        // Whatever was made in this frame starts before it is first drawn.
        StartNew();
        Call(&Component::OnLateFrame);
        for (Scene* scene : scenes.Loaded()) scene->EndFrame();
        pictures.EndFrame();
    });
    Time(split.layout, [&] { ui.UpdateLayout(/*hiddenToo=*/false); });
    Time(split.calls, [&] { audio->Update(seconds); });
}

void Engine::Draw(bool leaveOpen) {
    CloseFrame();
    Time(split.draw, [&] {
        stage.DrawAll();
        ui.Build();
    });
    open = graphics.Now();
    if (!leaveOpen) CloseFrame();
}

void Engine::CloseFrame() {
    HandOver();
    if (std::exchange(unshown, false) && show) show();
}

void Engine::HandOver() {
    if (!open) return;
    graphics.DrawAsOf(open);
    // It reads the world, and so waits for it to be filled.
    Time(split.wait, [&] { graphics.DrawStretch(); });
    Time(split.draw, [&] { HandOverRest(); });
    unshown = true;
}

void Engine::HandOverRest() {
    // As the frame that built the interface stood: its time, and its share of pictures painted.
    graphics.DrawAsOf(open);
    ui.Submit();
    // Whatever is still waiting to be drawn, before the screen is shown.
    graphics.Flush();
    graphics.DrawAsOf(std::nullopt);
    open.reset();
}

void Engine::WaitForDrawing() {
    Time(split.wait, [&] { graphics.Finish(); });
}

Bitmap Engine::Screenshot() {
    CloseFrame();
    Time(split.draw, [&] {
        stage.DrawAll();
        ui.Build();
        open = graphics.Now();
        HandOverRest();
    });
    return graphics.Read(nullptr);
}

void Engine::KeepCompilerCodeOut() {
    // The renderer compiles a variant of a shader whenever a draw first needs one, and each brings back the
    // compiler's code, which would then stay resident for the rest of the scene: it is given back once a second has
    // passed in which no more came in.
    constexpr int64_t kEachFrames = 60;
    constexpr size_t kWorthIt = 1 << 20;
    if (clock.FrameCount() % kEachFrames != 0) return;
    const size_t now = ResidentFileBytes();
    const bool quiet = now <= fileBytesSeen + kWorthIt / 4;
    fileBytesSeen = now;
    if (!quiet || now < fileBytesReleased + kWorthIt) return;
    graphics.ReleaseCompilerCode();
    fileBytesReleased = fileBytesSeen = ResidentFileBytes();
}

void Engine::GiveBackFreePages() {
    // What the allocator holds free stays resident, and a long stay in one scene, such as a drive, frees and takes
    // memory in ever new places among what it holds: it is given back every ten seconds, for about a ms. Not in a
    // scene's first seconds, whose frames are busy with what it loads.
    constexpr int64_t kEachFrames = 600, kSettlingFrames = 120;
    const int64_t frame = clock.FrameCount();
    if (frame % kEachFrames == 0 && frame - changedInFrame >= kSettlingFrames) malloc_trim(0);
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
    while (lockstep && !(files.IsIdle() && network.IsIdle())) {
        files.Drain();
        network.Drain();
    }
}

}  // namespace holeshot
