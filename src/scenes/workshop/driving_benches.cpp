/*
 * Builds three of the workshop's benches: a car timed over the half mile beside a pacer, an engine
 * on a dyno with its graph, and the player's car on a looping strip. Each builder puts its
 * controls on the bench's panel and its objects on the bench's rig, joins the two through
 * listeners, and returns the object for the camera. The player's car is shared: the engine bench
 * only refers to it, while the course bench moves it under its own rig.
 */
#include <fmt/core.h>

#include "engine/engine.h"
#include "meta/development/test_rigs.h"
#include "scenes/workshop/benches.h"
#include "vehicle/car_templates.h"
#include "vehicle/physics/car_chassis.h"
#include "vehicle/physics/engine_phys_drag_racer.h"
#include "vehicle/physics/ui_graph.h"
#include "vehicle/vehicle_data_simulated.h"

namespace holeshot {
namespace {

using namespace theme;

// Place in the vehicle catalogue of the model pictured on the engine bench. The model needs an
// icon, because BuildEngineBench reads the picture's size straight away.
constexpr int kBenchModel = 13;
/// The test car's run goes this many times as fast as the game.
constexpr int kRunTimeScale = 4;
constexpr Color kPowerBlue = Color::Hex(0x6f8cff), kTorqueRed = Color::Hex(0xff5a5a);

// The text ends 108 below the panel's top (60 + 48), so a bench's own contents start lower: at
// 116, 120 and 124 here.
void AddHeading(Object& panel, const std::string& title, const std::string& text) {
    AddLabel(panel, title, kHeading, Place::Top(40, 14, 24), anchor::kLeft);
    AddParagraph(panel, text, kNote, Place::Top(48, 60, 24));
}

/// The test car has no body, so a ball marks each of its wheels.
void MarkWheel(WheelCollider& wheel, Color color) {
    Engine& engine = wheel.GetEngine();
    auto& ball = wheel.GetObject().Add<MeshRenderer>(Mesh::Flank({1, 1}), engine.graphics.SharedMaterial("Sprite"),
                                                     engine.pictures.Get("icons/dot"));
    ball.color = color;
}

/// Pushed along the far lane towards the half mile, the harder the less of its time since the scene started is left;
/// once that is past, as hard as it may, which makes it a steady yardstick after a reset.
EnginePhys_DragRacer& AddPacer(Object& rig) {
    constexpr float kFarLane = 4, kHalfMile = 800, kSeconds = 30;
    Object& pacer = rig.AddChild("Pacer", {0, kRideHeight, kFarLane});
    const RollingChassis chassis = BuildRollingChassis(pacer);
    MarkWheel(chassis.front, {1, 0.6f, 0, 0.7f});
    MarkWheel(chassis.rear, {1, 0.6f, 0, 0.7f});
    auto& pusher = pacer.Add<EnginePhys_DragRacer>();
    pusher.mass = chassis.body.mass;
    pusher.distanceToFinish = kHalfMile;
    pusher.targetTime = kSeconds;
    pusher.frontWheelCollider = chassis.front;
    pusher.rearWheelCollider = chassis.rear;
    return pusher;
}

void FitBenchEngine(EngineMain& engine) {
    engine.hpCurve = {{0, 0.05f}, {0.5f, 0.6f}, {0.88f, 1}, {1, 0.94f}};
    engine.boostCurve = {{0.3f, 0}, {0.65f, 1}};
    engine.tractionCurve = {{0, 0.5f}, {1, 0.2f}};
    engine.boostMultiplier = 25;
    engine.maxRPM = 9000;
    // The bench's torque and top speed see the gear alone, so the final drive is folded into the ratios.
    engine.gearRatios = {12.24f, 8.28f, 6.12f, 4.68f, 3.6f, 2.88f};
    // Stays at 1 because the ratios above already contain the final drive, which would otherwise
    // count twice. Another final drive means scaling all six: first gear's 12.24 is 3.4 times 3.6,
    // and the last gear's 2.88 is 0.8 times 3.6.
    engine.finalDrive = 1;
    engine.targetSpeed = 100;
}

}  // namespace

Object& BuildTestCarBench(const Bench& bench) {
    const Vec3 start{0, kRideHeight, 0};
    Object& car = bench.rig.AddChild("TestCar", start);
    // The drag opponent's rules: flat out, and shifting by itself.
    EnginePhys_Main& engine = BuildCarChassis(car, UserType::DragRacer);
    // Kinematic, so that forces do not move the car from its place when the scene opens.
    engine.rb->isKinematic = true;
    MarkWheel(*engine.frontWheelCollider, {1, 0, 0, 0.7f});
    MarkWheel(*engine.rearWheelCollider, {0, 0, 1, 0.7f});
    auto& simulated = car.Add<VehicleDataSimulated>(bench.shell.hub, engine);

    EnginePhys_DragRacer& pacer = AddPacer(bench.rig);

    AddHeading(bench.panel, "Test car", "Your current car without its body, timed over the half mile on a fixed tune.");
    Label& result = AddLabel(bench.panel, "No run yet", Sized(kBody, 30), Place::Fill(24, 120, 24, 110));
    AddButton(bench.panel, "Reset pacer", Place::At(anchor::kBottomLeft, {24, 24}, {260, kControl}))
        .onClick.Listen(pacer, &EnginePhys_DragRacer::ResetRace);
    Button& run =
        AddButton(bench.panel, "Run", Place::At(anchor::kBottomRight, {24, 24}, {260, kControl}), Emphasis::Primary);
    // The listener runs long after this function has returned, so `start`, a local, is captured by
    // value. The others are references to objects in the scene.
    run.onClick.Listen([start, &run, &car, &engine, &simulated, &result] {
        // Position, speed and gear are put back before the simulation starts; otherwise a second
        // run would begin where the first one ended.
        car.SetPosition(start);
        engine.rb->velocity = Vec3(0);
        engine.currentGear = 0;
        result.SetText("Running...");
        // Keeps a second press from resetting the car in the middle of a run. Only the
        // onRunFinished listener below turns the button on again.
        run.interactable = false;
        simulated.TriggerSimulations(kRunTimeScale);
    });
    simulated.onRunFinished.Listen([&run, &result](const VehicleDataSimulated::Times& times) {
        result.SetText(
            fmt::format("0-60 mph in {:.2f} s\n0-100 mph in {:.2f} s\nQuarter mile in {:.2f} s\nHalf mile in {:.2f} s",
                        times.to60, times.to100, times.quarterMile, times.halfMile));
        run.interactable = true;
    });
    return car;
}

Object& BuildEngineBench(const Bench& bench, VehicleData& playerCar) {
    Engine& platform = bench.shell.engine;
    Object& sled = bench.rig.AddChild("Sled");
    auto& body = sled.Add<RigidBody>();
    body.mass = 1400;
    // The sled is given no collider here, so gravity would make it fall.
    body.useGravity = false;
    const TexturePtr picture = bench.shell.hub.catalogues.vehicles[kBenchModel].icon;
    const Vec2 size = Vec2(picture->Size()) / kCarPixelsPerUnit;
    sled.AddChild("Picture", kUp * size.y / 2.0f)
        .Add<MeshRenderer>(Mesh::Upright(size), platform.graphics.SharedMaterial("Sprite"), picture);
    auto& engine = sled.Add<EngineMain>();
    engine.vehicleData = playerCar;
    FitBenchEngine(engine);

    Object& panel = bench.panel;
    AddHeading(panel, "Engine bench",
               "W throttle, S brake, E and Q gears, Left Shift clutch. Space times the run to 100.");
    Box& paper = AddBox(panel, Place::Top(220, 116, 24), kText);
    // The graph's rectangle is taller than this paper: 14 + 380 against 220. Its lower half
    // reaches only 14 + 190 = 204, so the curves fit, and clipping cuts off what lies above.
    paper.GetWidget().clips = true;
    // The graph fills only the lower half of its rectangle.
    Object& plot = AddWidget(paper.GetObject(), "Graph", Place::Bottom(380, 14, 16));
    AddWidget(plot, "graphContainer");
    auto& graph = plot.Add<UI_Graph>();
    graph.engineMainData = engine;
    graph.circleSprite = platform.pictures.Get("icons/dot");
    AddLabel(panel, "Power", Colored(kStrong, kPowerBlue), Place::Top(28, 342, 24), anchor::kLeft);
    AddLabel(panel, "Torque", Colored(kStrong, kTorqueRed), Place::Top(28, 342, 100), anchor::kLeft);
    Label& peak = AddLabel(panel, "", kStrong, Place::Top(28, 342, 24), anchor::kRight);

    AddLabel(panel, "Rear traction", kNote, Place::Top(28, 386, 24), anchor::kLeft);
    AddBar(panel, Place::At(anchor::kTopRight, {24, 394}, {410, 12})).GetObject().Add<TempSliderTest>().engineMain =
        engine;
    AddButton(panel, "Run the dyno", Place::Bottom(kControl, 24, 24), Emphasis::Primary)
        .onClick.Listen([&engine, &peak] {
            // Has to come before the label is written, which reads the data of this run and needs
            // it not to be empty. The two peaks are found separately, so they may belong to
            // different engine speeds.
            engine.SimulateDyno();
            peak.SetText(fmt::format("Peak {:.0f} hp, {:.0f} lb-ft", std::ranges::max(engine.dataHp),
                                     std::ranges::max(engine.dataTorque)));
        });
    return sled;
}

Object& BuildCourseBench(const Bench& bench, VehicleData& playerCar) {
    Object& car = playerCar.GetObject();
    // Under the rig, the car appears and disappears with the bench's tab.
    car.SetParent(bench.rig);
    playerCar.Init();
    bench.rig.Add<DebugInputs>(*playerCar.enginePhys);
    bench.rig.Add<CrashCourseControl>(car);

    AddHeading(bench.panel, "Course",
               "Your current car on a strip that loops. W throttle, S brake, E and Q gears, C clutch.");
    Object& switches = AddGrid(bench.panel, Place::Fill(24, 124, 24, 24), {270, 80});
    // `flip` takes no argument, so the toggle's new state is not passed on: switching on and
    // switching off both call the same method.
    const auto addSwitch = [&](const char* caption, void (CarDresser::*flip)()) {
        AddToggle(switches, caption, {}).onChanged.Listen(playerCar, flip);
    };
    addSwitch("Lights", &CarDresser::ToggleLights);
    addSwitch("Brake light", &CarDresser::BrakeLight);
    addSwitch("Blinkers", &CarDresser::InvokeBlinkers);
    AddButton(switches, "Nitrous", {}).onClick.Listen(*playerCar.enginePhys, &EnginePhys_Main::ToggleNitrous);
    // Replaces the full-height place that the scene gave the panel, leaving more of the strip in
    // view. The grid gets 600 - 48 = 552 by 320 - 148 = 172, so its four cells of 270 by 80 fit
    // two by two if the gap is at most 12.
    bench.panel.Get<Widget>()->SetPlace(Place::At(anchor::kTopRight, {kMargin, kTopBar}, {600, 320}));
    return car;
}

}  // namespace holeshot
