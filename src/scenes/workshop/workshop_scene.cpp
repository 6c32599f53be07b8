/*
 * Sets up the developers' scene: a strip with a camera, one screen, and a row of tabs that each
 * open a bench. Every bench is built at once and then hidden; opening a tab activates its panel
 * and rig and turns the camera to the object its builder returned. One player car is shared by the
 * engine bench and the course bench.
 */
#include "scenes/workshop/workshop_scene.h"

#include "meta/development/readouts.h"
#include "racing/camera_drag_race.h"
#include "scenes/sets/drag_strip.h"
#include "scenes/workshop/benches.h"
#include "vehicle/car_templates.h"

namespace holeshot {
namespace {

using namespace theme;

// Names both the screen the shell is created with and the screen added to it, so the two cannot
// drift apart.
constexpr const char* kWorkshopScreen = "Workshop/Home";

Camera_DragRace& AddStripAndCamera(Scene& scene) {
    // Moved so that its near lane is z = 0, and so that it starts before the looping courses do.
    BuildDragStrip(scene.Add("Strip", {-300, 0, 6}));
    AddRoadCollider(scene.Root(), -400, 2000);
    Object& holder = AddCamera(scene, {}, 8).GetObject();
    auto& follow = holder.Add<Camera_DragRace>();
    follow.CameraHolder = holder;
    follow.startOffset = follow.basicOffset = {3.1f, 2.6f, -13};
    follow.trackSpeed = 50;
    return follow;
}

}  // namespace

void BuildWorkshop(Scene& scene, GameState& game) {
    SceneShell shell(scene, game, PlayType::Garage, kWorkshopScreen);
    scene.Root().Add<ActiveSceneSetter>();
    Camera_DragRace& follow = AddStripAndCamera(scene);

    Object& screen = shell.AddScreen(kWorkshopScreen);
    AddBackButton(screen, "Workshop").onClick.Listen(shell.places, &DEBUG_SceneLoaderButtons::LoadMainMenu);
    Object& meter = AddPanel(screen, "Meter", Place::At(anchor::kBottomRight, Vec2(kMargin), {200, kControl}));
    AddLabel(meter, "", kStrong).GetObject().name = "FPSCounter";
    meter.Add<FPSCounter>();

    Object& tabs = AddRow(screen, Place::Bottom(kControl, kMargin, kMargin), kGap, anchor::kLeft);
    const auto addBench = [&](const std::string& name, const std::function<Object&(const Bench&)>& build) {
        const Bench bench{shell, AddPanel(screen, name + " panel", Place::Right(600, kMargin, kTopBar)),
                          scene.Add(name)};
        // The bench is built right here, as the capture is initialised. `bench` itself is gone
        // once addBench returns, so the listener captures references to the panel and the rig, not
        // to the struct.
        const auto show = [&panel = bench.panel, &rig = bench.rig, &followed = build(bench), &follow](bool open) {
            panel.SetActive(open);
            rig.SetActive(open);
            if (open) follow.playerObject = followed;
        };
        // Hides what was just built, so that benches do not show through one another.
        show(false);
        AddTab(tabs, name, Place::Left(160)).onChanged.Listen(show);
    };

    VehicleData& car = BuildPlayerCar(scene.Add("PlayerCar", {0, kRideHeight, 0}), shell.hub, UserType::Player);
    addBench("Test car", BuildTestCarBench);
    addBench("Engine bench", [&](const Bench& bench) -> Object& { return BuildEngineBench(bench, car); });
    addBench("Course", [&](const Bench& bench) -> Object& { return BuildCourseBench(bench, car); });
    addBench("Statistics", BuildStatisticsBench);
    addBench("Samples", BuildSamplesBench);
    addBench("Shelf", BuildShelfBench);
    // Comes last, when every tab has its listener: switching on the first child opens the test
    // car, the first bench added.
    tabs.Child(0).Get<Toggle>()->SetOn(true);
}

}  // namespace holeshot
