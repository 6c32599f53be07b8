/*
 * Checks what components, routines, worker jobs and scenes can rely on from one frame to the next.
 * Small components and coroutines record what happens to them in variables of the test, which
 * therefore have to outlive them. The tests then step the engine by frames or seconds and compare
 * the records. Much of it concerns timing: what happens at once, what waits for the frame, and
 * what ends along with its component.
 */
#include <atomic>
#include <thread>

#include "engine/scene/after_first_frame.h"
#include "engine/scene/event.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace holeshot {
namespace {

using testing::ElementsAre;
using SceneTest = EngineTest;

struct Diary : Component {
    explicit Diary(std::vector<std::string>& calls) : calls(calls) {}

    void OnCreate() override { calls.push_back("create " + setByBuilder); }
    void OnEnable() override { calls.push_back("enable"); }
    void OnStart() override { calls.push_back("start"); }
    void OnFrame() override { calls.push_back("frame"); }
    void OnLateFrame() override { calls.push_back("late"); }
    void OnDisable() override { calls.push_back("disable"); }
    void OnDestroy() override { calls.push_back("destroy"); }

    std::vector<std::string>& calls;
    // Written into the "create" entry, which shows whether the builder had finished before
    // OnCreate ran.
    std::string setByBuilder;
};

// Its routines belong to the component: they end with it, even while waiting inside another
// routine.
struct Ticker : Component {
    Task<> Tick(int* ticks) {
        while (true) co_await TickOnce(ticks);
    }
    Task<> TickOnce(int* ticks) {
        co_await Wait(1);
        ++*ticks;
    }
    Task<> AwaitThenSet(Task<> task, bool* reached) {
        co_await task;
        *reached = true;
    }
};

// Moves one unit a second, in physics steps only, so any evenness between frames has to come from
// DrawnPose.
struct Mover : Component {
    void OnPhysicsStep() override { GetObject().SetPosition(GetObject().Position() + kRight * FrameTime()); }
};

// Belongs to no component. The second job is handed over only after the first result is back.
Task<> TwoJobs(Worker& worker, std::vector<int>* results) {
    for (int job : {1, 2}) results->push_back(co_await worker.Run([job] { return job; }));
}

/// Counts the copies made of it on its way.
struct Counted {
    // Copies add to a counter shared through the pointer, and moves leave it alone.
    explicit Counted(int* copies) : copies(copies) {}
    Counted(const Counted& other) : copies(other.copies) { ++*copies; }
    Counted(Counted&&) = default;
    Counted& operator=(const Counted& other) {
        copies = other.copies;
        ++*copies;
        return *this;
    }
    Counted& operator=(Counted&&) = default;
    int* copies;
};

Task<> AwaitCounted(Worker& worker, int* copies, bool* arrived) {
    const Counted made = co_await worker.Run([copies] { return Counted(copies); });
    *arrived = made.copies == copies;
}

TEST_F(SceneTest, ComponentLivesThroughItsCallsInOrder) {
    std::vector<std::string> calls;
    // The field is set after Add returns, yet OnCreate sees it: creation waits for the builder to
    // end.
    Object& object = scene.Root().Instantiate([&](Object& made) { made.Add<Diary>(calls).setByBuilder = "ready"; });
    object.SetActive(false);
    Frames();
    object.SetActive(true);
    // Takes effect at the end of the next frame, so the component still starts and runs that
    // frame. The second frame adds nothing.
    object.Destroy();
    Frames(2);
    EXPECT_THAT(calls, ElementsAre("create ready", "enable", "disable", "enable", "start", "frame", "late", "disable",
                                   "destroy"));
}

TEST_F(SceneTest, HandlesToADestroyedObjectAreEmpty) {
    const Ref<Object> parent = scene.Add("Parent");
    const Ref<Object> child = parent->AddChild("Child");
    const Ref<Ticker> component = child->Add<Ticker>();
    int heard = 0;
    Event<int> event;
    event.Listen(*component, [&](int amount) { heard += amount; });

    parent->Destroy();
    // Still heard, as the parent is only marked until the frame ends. The 10 sent after it reaches
    // nobody, so the sum stays 1.
    event(1);
    EXPECT_TRUE(parent && child && component);
    Frames();
    event(10);
    EXPECT_FALSE(parent || child || component);
    EXPECT_EQ(heard, 1);
}

TEST_F(SceneTest, RoutineEndsWithItsComponentOrWhenStopped) {
    int first = 0, second = 0;
    Object& object = scene.Add("Doomed");
    // The returned Task is dropped and the routine runs on, until the component goes after two
    // ticks.
    object.Add<Ticker>().Tick(&first);
    Task<> stoppable = scene.Add("Kept").Add<Ticker>().Tick(&second);
    Seconds(2);
    object.DestroyNow();
    // Stops at 3.5 seconds, halfway between ticks, so that rounding cannot change the count of 3.
    Seconds(1.5f);
    stoppable.Stop();
    Seconds(3);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);
}

TEST_F(SceneTest, PutOffWorkWaitsItsFramesAndEndsWithItsObject) {
    std::vector<int> done;
    // Work put off by n frames runs in frame n + 1: 1 in the second, 3 in the fourth. The doomed
    // one was due in the third, just after its object goes.
    for (const int frames : {1, 3})
        scene.Add("Later").Add<AfterFirstFrame>([&done, frames] { done.push_back(frames); }, frames);
    Object& doomed = scene.Add("Doomed");
    doomed.Add<AfterFirstFrame>([&done] { done.push_back(0); }, 2);
    Frames();
    EXPECT_TRUE(done.empty());
    Frames();
    EXPECT_THAT(done, ElementsAre(1));
    doomed.DestroyNow();
    Frames();
    EXPECT_THAT(done, ElementsAre(1));
    Frames();
    EXPECT_THAT(done, ElementsAre(1, 3));
}

TEST_F(SceneTest, WorkOutlivesTheComponentThatAwaitedIt) {
    std::vector<int> results;
    bool reached = false;
    Object& object = scene.Add("Screen");
    // TwoJobs is already under way when it is passed in. Destroying the object ends the waiting
    // for it, not the work, so both results arrive while reached stays false.
    object.Add<Ticker>().AwaitThenSet(TwoJobs(engine.files, &results), &reached);
    object.DestroyNow();
    Frames();
    EXPECT_THAT(results, ElementsAre(1, 2));
    EXPECT_FALSE(reached);
    // What a job throws on the worker comes out where its task is awaited.
    EXPECT_THROW(Finish(engine.files.Run([] { throw std::runtime_error("disk"); })), std::runtime_error);
}

TEST_F(SceneTest, AFrameWaitsForFileWorkInFlightOnlyInLockstep) {
    Task<> slow = engine.files.Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    Frames();
    EXPECT_FALSE(slow.IsRunning());

    engine.SetLockstep(false);
    std::atomic<bool> released = false;
    Task<> held = engine.files.Run([&released] {
        // Should a frame wait for this job after all, the limit lets it end and the test fail,
        // where it would otherwise hang.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!released && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    });
    Frames(2);
    EXPECT_TRUE(held.IsRunning());
    released = true;
    // The job reads a local variable, so it has to end before the test does.
    Finish(std::move(held));
}

TEST_F(SceneTest, WhatTheWorkerMakesReachesWhoAwaitsItUncopied) {
    int copies = 0;
    bool arrived = false;
    AwaitCounted(engine.files, &copies, &arrived);
    for (int frame = 0; frame < 600 && !arrived; ++frame) Frames();
    EXPECT_TRUE(arrived);
    EXPECT_EQ(copies, 0);
}

TEST_F(SceneTest, SteppedMotionIsDrawnEvenlyAndScalesWithTime) {
    Object& object = scene.Add("Mover");
    object.Add<Mover>();
    Frames(5);
    // The first frame after the change of scale is measured too: at 3, each frame has to show
    // three times kFrame.
    for (const float scale : {1.0f, 3.0f}) {
        engine.clock.timeScale = scale;
        for (int frame = 0; frame < 12; ++frame) {
            const float before = object.DrawnPose().position.x;
            Frames();
            EXPECT_NEAR(object.DrawnPose().position.x - before, kFrame * scale, 1e-4);
        }
    }
}

TEST_F(SceneTest, ScenesLoadAloneOrAdded) {
    const LogCapture log;
    for (const char* name : {"A", "B"}) engine.scenes.Register(name, [](Scene&) {});
    const Ref<Scene> streamed = Finish(engine.scenes.StreamIn("A"));
    EXPECT_EQ(engine.scenes.Loaded().size(), 2u);
    EXPECT_EQ(engine.scenes.Active()->Name(), "Test");

    // Index 2 is B. The unknown name asked for next is logged and must not undo this load, which
    // also replaces the scene streamed in beside the active one.
    engine.scenes.Load(2);
    engine.scenes.Load("Nowhere");
    Frames();
    EXPECT_FALSE(streamed);
    EXPECT_EQ(engine.scenes.Active()->Name(), "B");
    EXPECT_EQ(log.Count("Nowhere"), 1);
}

}  // namespace
}  // namespace holeshot
