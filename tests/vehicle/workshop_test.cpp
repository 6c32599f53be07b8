/*
 * Plays the workshop scene through scripted taps, key presses and waits, then reads the scene's
 * components directly to see what the input did. The fixture loads the scene before the test body,
 * and a test that needs a second fresh start loads it again. Play runs a script, while Finish
 * drives a returned task to its end.
 */
#include "support/game_test.h"
#include "support/log_capture.h"
#include "vehicle/physics/engine_phys_drag_racer.h"
#include "vehicle/physics/ui_graph.h"
#include "vehicle/rendering/show_effects.h"
#include "vehicle/vehicle_data_simulated.h"

namespace holeshot {
namespace {

class WorkshopTest : public GameTest {
protected:
    WorkshopTest() { LoadScene("Scene_Workshop"); }
};

TEST_F(WorkshopTest, AFastRunPutsTimeBackWhenItEndsOrIsLeft) {
    const LogCapture log;
    Play("wait 0.2");
    const Clock& clock = GetEngine().clock;
    Task<> run = Find<VehicleDataSimulated>().TriggerSimulations(4);
    // Four times the usual 0.02, in step with the time scale, so the physics takes as many steps
    // per real second as before.
    EXPECT_FLOAT_EQ(clock.physicsStep, 0.08f);
    Finish(run);
    EXPECT_EQ(log.Count("Time to reach"), 2);
    EXPECT_EQ(clock.timeScale, 1);

    LoadScene("Scene_Workshop");
    // The task is not kept, and Back leaves the scene instead of finishing the run. The clock
    // belongs to the engine, so a scale or step left behind would carry over into the next scene.
    Find<VehicleDataSimulated>().TriggerSimulations(4);
    Play("tap Back");
    EXPECT_EQ(std::pair(clock.timeScale, clock.physicsStep), std::pair(1.0f, 0.02f));
}

TEST_F(WorkshopTest, TheTestCarTimesTheSameAtAFasterTimeScale) {
    std::vector<VehicleDataSimulated::Times> runs;
    for (int scale : {1, 4}) {
        LoadScene("Scene_Workshop");
        Play("wait 0.2");
        VehicleDataSimulated& car = Find<VehicleDataSimulated>();
        car.onRunFinished.Listen([&runs](const VehicleDataSimulated::Times& times) { runs.push_back(times); });
        Finish(car.TriggerSimulations(scale));
    }
    ASSERT_EQ(runs.size(), 2u);
    const auto& [normal, fast] = std::tie(runs[0], runs[1]);
    // Two runs that both timed nothing would agree with each other, so the first must hold a real
    // time.
    ASSERT_GT(normal.to60, 1);
    // A frame at four times the speed covers a fifteenth of a second, which bounds how closely the marks are timed.
    constexpr float kTolerance = 0.2f;
    EXPECT_NEAR(fast.to60, normal.to60, kTolerance);
    EXPECT_NEAR(fast.to100, normal.to100, kTolerance);
    EXPECT_NEAR(fast.quarterMile, normal.quarterMile, kTolerance);
    EXPECT_NEAR(fast.halfMile, normal.halfMile, kTolerance);
}

TEST_F(WorkshopTest, ThePacerPassesTheHalfMileWithinItsTimeAndStartsOverOnReset) {
    const LogCapture log;
    Play("wait 30");
    const Object& pacer = Find<EnginePhys_DragRacer>().GetObject();
    EXPECT_GT(pacer.Position().x, 800);
    EXPECT_EQ(log.Count("Car has finished the race in "), 1);
    Play("tap \"Reset pacer\"\nwait 0.1");
    EXPECT_LT(pacer.Position().x, 1);
}

TEST_F(WorkshopTest, TheDynoPlotsAPointEvery500RevsAndNothingForNoPower) {
    Play("tap \"Engine bench\"\nwait 1");
    EngineMain& bench = Find<EngineMain>();
    const Object& plot = *Find<UI_Graph>().GetObject().Find("graphContainer");
    EXPECT_EQ(plot.ChildCount(), 0);
    // One short of 6500, so the highest multiple of 500 within reach is 6000, the twelfth. The 24
    // children come to two for each of those twelve.
    bench.maxRPM = 6499;
    // The pass without power comes second, so it also shows that the first sweep's dots are
    // cleared.
    for (const auto& [horsepower, dots] : {std::pair{700.0f, 24}, {0.0f, 0}}) {
        bench.horsepower = horsepower;
        bench.SimulateDyno();
        Play("wait 1");
        EXPECT_EQ(plot.ChildCount(), dots);
    }
}

TEST_F(WorkshopTest, TheBenchDrivesRoundItsStripFromTheKeyboard) {
    Play("tap \"Engine bench\"\nkey down W\nwait 2\nkey down E\nkey up E\nwait 3");
    const EngineMain& bench = Find<EngineMain>();
    EXPECT_EQ(bench.currentGear, 1);
    EXPECT_NEAR(bench.currentSpeed, bench.currentGearTopSpeed, 3);
    Play("wait 5");
    // A negative x is how the test tells that the bench has gone round its strip.
    EXPECT_LT(bench.GetObject().Position().x, 0);
}

TEST_F(WorkshopTest, StreamedTexturesAreShownAndLetGo) {
    Play("tap Samples\ntap \"Next texture\"\ntap \"Stream textures\"\ntap \"Next texture\"");
    texShuffler& shuffler = Find<texShuffler>();
    // Guards the index 1 below.
    ASSERT_GT(shuffler.textures.size(), 1u);
    EXPECT_EQ(shuffler.material->GetTexture("_MainTex"), shuffler.textures[1]);
    Play("tap \"Stream textures\"");
    EXPECT_TRUE(shuffler.textures.empty());
}

}  // namespace
}  // namespace holeshot
