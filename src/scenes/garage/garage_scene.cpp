/*
 * Puts together the garage: its camera, the current car, two display cars, the room around them
 * and the home screen from which the other screens open. BuildGarage makes the car first and hands
 * the same one to each part, so that panels, arrows and screens all act on it. Panels that show
 * the car read it anew in every frame and need no word of a change. The room is apart from all
 * this: it can be exchanged by streaming in a scene made by BuildRoomScene, which can also run
 * alone.
 */
#include "scenes/garage/garage_scene.h"

#include "core/scene_loader.h"
#include "engine/engine.h"
#include "garage/cards/stat_displays.h"
#include "garage/cars/warehouse_handlers.h"
#include "meta/gestures/pinch_detection.h"
#include "scenes/garage/garage_screens.h"
#include "vehicle/car_templates.h"
#include "vehicle/vehicle_stat_math.h"

namespace holeshot {
namespace {

using namespace theme;
using Places = DEBUG_SceneLoaderButtons;

// The widgets that stand above the row of tiles add two margins to this, one below the row and one
// over it.
constexpr float kTileHeight = 112;

/// Tipped down far enough that the car stands clear of the deck.
Camera& AddGarageCamera(Scene& scene) { return AddCamera(scene, {0, 1.3f, -8.2f}, 5.6f); }

/// Only on the home screen: the others lay their panels out around the usual view.
void AddPinch(Object& home, Object& camera) {
    // So that a script can put fingers on it by name; the gesture reads them itself.
    AddWidget(home, "View").Add<TouchArea>();
    // Read before the gesture can move the camera. The limits below are relative to it: from a
    // depth of -8.2 the camera may go back to -10.2 and forward to -7.2.
    const Vec3 usual = camera.LocalPosition();
    auto& pinch = home.Add<PinchDetection>(camera);
    pinch.cameraPinchSpeed = 6;
    pinch.minPosition = usual + Vec3(-0.5f, -0.1f, -2);
    pinch.maxPosition = usual + Vec3(0.5f, 0.2f, 1);
    View& view = *home.Get<View>();
    view.onShow.Listen([&pinch] { pinch.SetEnabled(true); });
    // Leaving the home screen puts the camera back, so that the other screens get the view they
    // are laid out for. The position is captured by value because it is a local.
    view.onHide.Listen([&pinch, &camera, usual] {
        pinch.SetEnabled(false);
        camera.SetLocalPosition(usual);
    });
    AddToggle(home, "Two-finger pan",
              Place::At(anchor::kBottomRight, {kMargin, kTileHeight + 2 * kMargin}, {200, kControl}))
        .onChanged.Listen(pinch, &PinchDetection::ToggleMode);
}

void AddDisplayCars(SceneShell& shell) {
    auto& display = shell.AddHandler<GarageDisplayManager>(shell.hub);
    // One car to each side of the middle, both further back than the player's, whose place is the
    // centre.
    for (const float x : {-4.2f, 4.2f}) {
        Object& spot = shell.scene.Add("DisplayCar", {x, kRideHeight, 5.5f});
        display.displaySpots.emplace_back(BuildPlayerCar(spot, shell.hub, UserType::DisplayCar));
        spot.Add<RestingCar>();
    }
}

void AddStatPanel(Object& home, VehicleData& car) {
    const StatSheet sheet =
        AddStatSheet(AddSidePanel(home, anchor::kTopLeft, kBareStatPanelHeight), kBareStatRowHeight);
    auto& stats = home.Add<VehicleStatDisplays>();
    stats.vehicleData = car;
    stats.txt_power = sheet.rows[0].value;
    stats.txt_grip = sheet.rows[1].value;
    stats.txt_shift = sheet.rows[2].value;
    stats.txt_weight = sheet.rows[3].value;
    // The sheet is a local and is copied into the lambda, which runs long after this function has
    // returned; the car is held by reference so that its current values are read.
    home.Add<EachFrame>([sheet, &car] {
        sheet.tier.SetText(TierLetter(car.rating));
        sheet.rating.SetText(car.rating);
        ShowStars(sheet.stars, car);
    });
}

/// The current car's names, between the arrows that lead to the others.
void AddCarSwitch(SceneShell& shell, Object& home, VehicleData& car) {
    Object& plate =
        AddPanel(home, "Current car", Place::At(anchor::kBottom, {0, kTileHeight + 2 * kMargin}, {520, 72}));
    Label& model = AddLabel(plate, "", kHeading, Place::Top(38, 5, 76));
    Label& name = AddLabel(plate, "", kNote, Place::Bottom(24, 6, 76));

    auto& stepper = plate.Add<UI_DemoCarSelection>(shell.hub);
    stepper.vehicleData = car;
    Button& previous = AddIconButton(plate, "Previous car", "back", Place::Left(kControl, 4, 4));
    previous.onClick.Listen(stepper, &UI_DemoCarSelection::PreviousCar);
    Button& next = AddIconButton(plate, "Next car", "forward", Place::Right(kControl, 4, 4));
    next.onClick.Listen(stepper, &UI_DemoCarSelection::NextCar);
    stepper.onFailed.Listen(AddSaveFailedNotice(shell.ui), &View::Show);
    // Given a name of its own so that the lambda below need not capture shell, which is a local of
    // BuildGarage and gone before the frames run.
    PersistentPlayer& hub = shell.hub;

    plate.Add<EachFrame>([&] {
        model.SetText(hub.catalogues.vehicles[car.GetVehicle().Id].data.Name);
        name.SetText(car.GetVehicle().Name);
        // With a single car there is nothing to step to, so both arrows disappear; they come back
        // with the second.
        for (Button* arrow : {&previous, &next}) arrow->GetObject().SetActive(hub.warehouse.UsedSlotCount() > 1);
    });
}

/// Other rooms stream in behind the screens, so that changing rooms keeps them and skips the loading screen.
void AddRoomSwitch(SceneShell& shell, Object& home, GarageKind first) {
    constexpr std::pair<const char*, GarageKind> kRooms[] = {
        {"Lock-up", GarageKind::LockUp}, {"Workshop", GarageKind::Workshop}, {"Showroom", GarageKind::Showroom}};
    auto& switcher = shell.AddHandler<StreamedSceneSwitcher>();
    Object& column = AddSidePanel(home, anchor::kTopRight, 228);
    std::vector<Button*> buttons;
    for (const auto& [caption, kind] : kRooms) buttons.push_back(&AddButton(column, caption, Place::Top(kControl)));
    for (size_t i = 0; i < buttons.size(); ++i) {
        Button& button = *buttons[i];
        button.SetSelected(kRooms[i].second == first);
        // Each listener keeps its own copy of the list of pointers, since the vector ends with
        // this function. The switcher and the button are held by reference.
        button.onClick.Listen([&switcher, &button, buttons, kind = kRooms[i].second] {
            // The room that is already chosen is not loaded a second time.
            if (button.IsSelected()) return;
            for (Button* other : buttons) other->SetSelected(other == &button);
            switcher.LoadScene(RoomScene(kind));
        });
    }
    // The first room is built with the garage, so that the garage never shows without one; the first room that
    // streams in takes its place.
    Object& firstRoom = shell.scene.Add("Garage");
    BuildGarageSet(firstRoom, first);
    // Waits for the switcher to have a scene before removing the built-in room, so there is no
    // frame without a room in between. The Ref is tested first, because in later frames the object
    // is gone.
    column.Add<EachFrame>([&switcher, firstRoom = Ref<Object>(firstRoom)] {
        if (firstRoom && switcher.previousScene) firstRoom->Destroy();
    });
}

}  // namespace

const char* RoomScene(GarageKind kind) {
    // The keys must stay in the order of GarageKind, whose value is used as the index without a
    // check; a new kind needs a new key here.
    constexpr const char* kKeys[] = {"Room_LockUp", "Room_Workshop", "Room_Showroom"};
    return kKeys[static_cast<int>(kind)];
}

void BuildRoomScene(Scene& scene, GameState& game, GarageKind kind) {
    // Built in both cases, before the test for running alone.
    BuildGarageSet(scene.Add("Garage"), kind);
    // Streamed into a garage it is only the room; started alone it has nothing beneath it to go back to.
    if (scene.GetEngine().scenes.Active() != &scene) return;
    SceneShell shell(scene, game, PlayType::Garage, "Garage/Room");
    AddGarageCamera(scene);
    AddBackButton(shell.AddScreen("Garage/Room"), "").onClick.Listen(shell.places, &Places::LoadMainMenu);
}

void BuildGarage(Scene& scene, GameState& game, GarageKind kind) {
    SceneShell shell(scene, game, PlayType::Garage, kGarageHome);
    Camera& camera = AddGarageCamera(scene);
    VehicleData& car = AddCurrentCar(shell);
    AddDisplayCars(shell);

    AddTopShade(shell.ui);
    Object& home = shell.AddScreen(kGarageHome);
    AddPinch(home, camera.GetObject());
    AddBackButton(home, "Garage").onClick.Listen(shell.places, &Places::LoadMainMenu);
    AddStatPanel(home, car);
    AddRoomSwitch(shell, home, kind);
    AddCarSwitch(shell, home, car);

    // Each call below adds its own tiles to this row, so the order of the calls is the order of
    // the tiles on the screen.
    Object& tiles = AddRow(home, Place::Bottom(kTileHeight, kMargin, kMargin));
    AddPartScreens(shell, tiles, car);
    AddTuningScreen(shell, tiles, car);
    AddTile(tiles, "Paint booth", "paint", kHomeTile).onClick.Listen(shell.places, &Places::LoadPaintbooth);
    AddDealership(shell, tiles, car);
    AddWarehouse(shell, tiles, car);
    // Its button stands above the row at the left, opposite the switch for panning, and so is made
    // here and passed in.
    AddLineUp(shell,
              AddButton(home, "Line-up",
                        Place::At(anchor::kBottomLeft, {kMargin, kTileHeight + 2 * kMargin}, {200, kControl}),
                        Emphasis::Plain, "garage"),
              car, camera);
}

}  // namespace holeshot
