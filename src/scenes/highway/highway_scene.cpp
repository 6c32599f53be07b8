/*
 * Assembles the highway cruise: the player's car first, then the camera, road, traffic, police and
 * racers around it, and last the screen with its dashboard and controls. The later steps take the
 * car, its body or its physics component by reference, so the car has to be built before them.
 * Ordinary traffic is not placed here but given to two handlers as functions that fill an empty
 * object. Showing the screen loads the player, and the loaded event then settles the nitrous
 * button and the lights.
 */
#include "scenes/highway/highway_scene.h"

#include "engine/engine.h"
#include "scenes/driving_controls.h"
#include "scenes/highway/highway_cars.h"
#include "scenes/scene_shell.h"
#include "scenes/sets/highway.h"
#include "vehicle/car_templates.h"
#include "world/cruise/cruise_camera.h"
#include "world/cruise/game_manager_cruise.h"
#include "world/cruise/highway_hud.h"
#include "world/traffic/traffic_controller.h"

namespace holeshot {
namespace {

using namespace theme;
using Models = std::vector<TrafficModel>;

constexpr const char* kCruiseScreen = "Highway/Cruise";
// Indices into kHighwayLanes, where 0 is the slow lane. The player's physics component holds the
// same lanes in reverse.
constexpr int kMiddleLane = 1, kFastLane = 2;
/// The road begins at 0, and the camera sees some way back.
constexpr float kStartX = 60;

// The distance is counted from the player's start, so 300 gives x = 360 and -45 gives x = 15. The
// lane is used as an index unchecked.
Object& AddCarAt(Scene& scene, std::string name, float ahead, int lane) {
    return scene.Add(std::move(name), {kStartX + ahead, kRideHeight, kHighwayLanes[lane]});
}

void AddCruiseCamera(Scene& scene, RigidBody& player) {
    Camera& camera = AddCamera(scene, {}, 10.6f);
    camera.coversTargetFrom = kHighwayCoversViewFrom;
    auto& follow = camera.GetObject().Add<CruiseCamera>();
    follow.player = player;
    follow.slowOffset = {3.3f, 5, -22};
    follow.fastOffset = {5.8f, 5.7f, -26};
    follow.laneShare = 0.25f;
}

void AddRoad(Scene& scene, const Models& models, Object& player) {
    std::vector<const ParkedCarObject*> parkedCars;
    for (const TrafficModel& model : models) {
        // A model without preset colours drives on the road but is never offered as a parked car.
        // The list holds pointers into the models, not copies.
        if (!model.parked.presetColors.empty()) parkedCars.push_back(&model.parked);
    }
    auto& generator = scene.Add("Highway").Add<HighwayGenerator>();
    generator.pieceCatalogue = HighwayPieces(parkedCars);
    generator.player = player;
    generator.roadShowDistance = 100;
    generator.roadsToLoad = 20;
    // Reaches 650, which is 50 beyond the distance within which cars are kept.
    BuildHighwaySurroundings(scene.Add("Surroundings"), player, kTrafficReach + 50);
    StartDecodingPieces(scene.GetEngine().pictures);
}

void AddTraffic(SceneShell& shell, const Models& models, VehicleData& player) {
    auto& dressed = shell.AddHandler<Traffic_Handler>();
    dressed.playerVehicleData = player;
    dressed.trafficLimit = 3;
    // Runs after this function has returned, so it captures the catalogues and the player's object
    // themselves; both must outlive the handler.
    dressed.trafficTemplate = [&catalogues = shell.hub.catalogues, &centre = player.GetObject()](Object& car) {
        BuildDressedTraffic(car, catalogues, centre);
    };

    auto& traffic = shell.AddHandler<TrafficController>();
    traffic.centre = player.GetObject();
    traffic.roadLength = Truncate(kTrafficReach);
    traffic.clearing = 35;
    // Twice the clearing, beyond which the camera sees nothing.
    traffic.drawnReach = 70;
    traffic.lanes.assign(kHighwayLanes.begin(), kHighwayLanes.end());
    // They are slow, so they stay out of the fast lane.
    dressed.lanes.assign(kHighwayLanes.begin(), kHighwayLanes.begin() + kFastLane);
    // By reference, because the handlers keep pointers and references to these very elements. The
    // models must stay in place while the scene lasts, and a loop over copies would leave them
    // dangling.
    for (const TrafficModel& model : models) {
        // Dressed cars are drawn on a body of one fixed size, so only models at a scale of exactly
        // 1 lend them their look.
        if (model.scale == 1) dressed.trafficObjects.push_back(&model.look);
        for (const int lane : model.lanes) {
            // One template for each lane a model may use, so a model with two lanes adds two. The
            // lane is captured by value, since it changes with each turn.
            traffic.trafficTemplates.push_back([&model, lane](Object& car) { BuildLaneTraffic(car, model, lane); });
        }
    }
}

/// The first of each comes past within seconds of the start.
void AddPoliceAndRacers(Scene& scene, const Catalogues& catalogues, Object& player) {
    // There must be at least one preset, as front and back of an empty list are undefined. With
    // just one, both cruisers share it.
    const auto& presets = catalogues.police.policeObjects;
    // The lane is given twice, for the place on the road and for the driver, and the two must
    // agree.
    BuildCruiser(AddCarAt(scene, "Cruiser", -45, kFastLane), catalogues, presets.front(), kFastLane, player);
    BuildCruiser(AddCarAt(scene, "Cruiser", 300, kMiddleLane), catalogues, presets.back(), kMiddleLane, player);
    BuildPassingRacer(AddCarAt(scene, "Racer", -220, kFastLane), catalogues, kFastLane, 46, player);
    BuildPassingRacer(AddCarAt(scene, "Racer", 420, kFastLane), catalogues, kFastLane, 38, player);
}

void AddRadar(Object& panel, EnginePhys_Main& engine, Label& laneLabel) {
    constexpr int kBlips = 24;
    constexpr Vec2 kMapSize{410, 48};
    Object& map = AddBox(panel, Place::At(anchor::kRight, {16, 0}, kMapSize), kRaised, 4).GetObject();
    // Lines at -8 and 8 cut the height of 48 into three strips of 16, one for each lane.
    for (const float y : {-kMapSize.y / 6, kMapSize.y / 6}) {
        AddBox(map, Place::At(anchor::kCenter, {0, y}, {kMapSize.x, 1}), kLine, 0);
    }
    auto& radar = map.Add<TrafficRadar>();
    radar.player = engine;
    // Leaves 8 free at either end, more than half the width of a blip, which is 14.
    radar.mapSize = kMapSize - Vec2(16, 0);
    radar.laneLabel = laneLabel;
    // Fast lane first, to match the player's reversed lanes: lane 2 of kHighwayLanes is index 0
    // there.
    radar.laneNames = {"Fast lane", "Middle lane", "Slow lane"};
    radar.playerColor = kGold;
    radar.trafficColor = kMuted;
    radar.policeColor = kInfo;
    radar.threatColor = kAccent;
    for (int i = 0; i < kBlips; ++i) radar.blips.emplace_back(AddBox(map, Place::Sized(14, 9), kClear, 3));
}

void AddDashboard(Object& screen, EnginePhys_Main& engine) {
    Object& panel =
        AddPanel(screen, "Dashboard", Place::At(anchor::kTopLeft, {kMargin + 92, kMargin}, {690, kControl}));
    auto& speedo = panel.Add<UI_HighwaySpeedo>();
    speedo.enginePhys = engine;
    speedo.txt_speed = AddLabel(panel, "", Sized(kTitle, 60), Place::Left(96, 4), anchor::kRight);
    AddLabel(panel, "MPH", kCaption, Place::At(anchor::kTopLeft, {112, 6}, {140, 30}), anchor::kLeft);
    AddRadar(panel, engine,
             AddLabel(panel, "", kNote, Place::At(anchor::kTopLeft, {112, 34}, {140, 24}), anchor::kLeft));
}

/// In the sky under the dashboard, where they cover no lane of the road.
void AddLaneControls(Object& controls, EnginePhys_Main& engine) {
    constexpr float kSide = 100, kBelowDashboard = kMargin + kControl + kGap;
    // The callers listen to onPress and not onClick, so a lane change begins as the button goes
    // down.
    const auto add = [&](const char* caption, const char* icon, Key key, float x) -> Button& {
        Button& button =
            AddTile(controls, caption, icon, Place::At(anchor::kTopLeft, {x, kBelowDashboard}, Vec2(kSide)),
                    Emphasis::Plain, PressSound::None);
        button.GetObject().Get<Box>()->color.a = 0.9f;
        // Clear of the key, whose name is a long one.
        button.GetObject().GetInChildren<Image>()->GetWidget().SetPlace(Place::At(anchor::kTop, {0, 28}, Vec2(40)));
        ShowControlKey(button, key);
        return button;
    };
    add("Lane up", "lane_up", Key::Up, kMargin).onPress.Listen(engine, &EnginePhys_Main::LaneUp);
    add("Lane down", "lane_down", Key::Down, kMargin + kSide + kGap).onPress.Listen(engine, &EnginePhys_Main::LaneDown);
}

}  // namespace

void BuildHighwayScene(Scene& scene, GameState& game) {
    SceneShell shell(scene, game, PlayType::Cruising, kCruiseScreen);
    VehicleData& car = BuildCruisingCar(AddCarAt(scene, "PlayerCar", 0, kMiddleLane), shell.hub, kMiddleLane);
    EnginePhys_Main& engine = *car.enginePhys;
    AddCruiseCamera(scene, *engine.rb);
    AddRoad(scene, game.content.traffic, car.GetObject());
    AddTraffic(shell, game.content.traffic, car);
    AddPoliceAndRacers(scene, shell.hub.catalogues, car.GetObject());

    Object& screen = shell.AddScreen(kCruiseScreen);
    AddBackButton(screen, "").onClick.Listen(shell.places, &DEBUG_SceneLoaderButtons::LoadMainMenu);
    AddDashboard(screen, engine);
    const DrivingControls controls = AddDrivingControls(screen, engine);
    AddLaneControls(controls.root, engine);
    controls.brake.onPress.Listen(car, &VehicleData::BrakeLight);
    controls.brake.onRelease.Listen(car, &VehicleData::BrakeLight);

    auto& cruise = shell.AddHandler<GameManager_Cruise>(shell.hub);
    cruise.vehicleData = car;
    // The car is only assembled until this runs; what depends on its loaded parts belongs in the
    // onLoaded handler below.
    screen.Get<View>()->onShow.Listen(cruise, &GameManager_Cruise::LoadPlayer);
    // The controls are a local, so they are captured by value; the car belongs to the scene and is
    // captured by reference.
    cruise.onLoaded.Listen([controls, &car] {
        controls.nitrous.interactable = car.nitrousObject != nullptr;
        // Dressing the car has put its lights out.
        car.lightsOn = false;
        // With the flag cleared first, the toggle turns the lights on; a flag left at true would
        // make it turn them off.
        car.ToggleLights();
    });
}

}  // namespace holeshot
