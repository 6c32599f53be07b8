/*
 * Builds the main menu scene: a drifting camera over a quay with the player's current car, and a
 * home screen laid over it. BuildMainMenu makes the shell, the camera, the set and the car first,
 * because the home screen and the Menu passed to the other screens refer to them. The tiles along
 * the bottom, the race button and the credits tile load other scenes through shell.places. The
 * profile button and the remaining side tiles are entries to screens built elsewhere, which share
 * one Menu and so the same camera and home view.
 */
#include "scenes/menu/main_menu.h"

#include "meta/dialogs/dialog.h"
#include "meta/interface/bindings.h"
#include "scenes/menu/menu_screens.h"
#include "scenes/sets/quay.h"
#include "vehicle/vehicle_data.h"
#include "vehicle/vehicle_stat_math.h"

namespace holeshot {
namespace {

using namespace theme;
using Places = DEBUG_SceneLoaderButtons;

constexpr float kProfileWidth = 220, kSideTile = 96;

struct Destination {
    const char* caption;
    const char* icon;
    void (Places::*go)();
};

// A new entry here gets its tile without any other change, since AddDestinations loops over the
// table and binds the member pointer to the shell's scene loader.
constexpr Destination kDestinations[] = {
    {"Garage", "garage", &Places::LoadPlayerGarage},  {"Paint", "paint", &Places::LoadPaintbooth},
    {"Highway", "highway", &Places::LoadCruiseJapan}, {"Lobby", "link", &Places::LoadLobby},
    {"Car meet", "meet", &Places::LoadCarMeetJapan},
};

/// Glides in from further back, and then never stands quite still.
Camera_DragRace& AddDriftingCamera(Scene& scene) {
    constexpr float kPitch = 3;
    Object& holder = AddCamera(scene, {}, kPitch).GetObject();
    auto& drift = holder.Add<Camera_DragRace>();
    drift.CameraHolder = holder;
    drift.isMainMenu = true;
    drift.startOffset = {-0.3f, 1.3f, -9.3f};
    // The start offset lies 1.1 behind the first of these positions (z of -9.3 against -8.2),
    // which gives the glide in. Both rotations repeat the pitch the camera was made with, so the
    // view does not tilt between the two.
    drift.mainMenuPositions = {{0, 1.3f, -8.2f}, {0, 1.1f, -6.6f}};
    drift.mainMenuRotations = {{kPitch, 0, 0}, {kPitch, 0, 0}};
    drift.trackSpeed = 2.5f;
    drift.shakeSpeed = 0.25f;
    drift.shakeMultiplier = 0.08f;
    return drift;
}

void AddDestinations(SceneShell& shell, Object& home) {
    constexpr float kHeight = 104;
    Object& row = AddRow(home, Place::Bottom(kHeight, kMargin, kMargin), kGap, anchor::kLeft);
    for (const auto& [caption, icon, go] : kDestinations) {
        AddTile(row, caption, icon, Place::Left(150)).onClick.Listen(shell.places, go);
    }
    Button& race = AddButton(home, "Race", Place::At(anchor::kBottomRight, Vec2(kMargin), {300, kHeight}),
                             Emphasis::Primary, "race");
    CaptionOf(race).fontSize = 64;
    race.onClick.Listen(shell.places, &Places::LoadEventBrowser);
}

void AddCarPlate(Object& home, VehicleData& car) {
    Object& plate = AddPanel(home, "CarPlate",
                             Place::At(anchor::kTopLeft, {kMargin + kProfileWidth + kGap, kMargin}, {440, kControl}));
    Label& tier = AddLabel(AddBox(plate, Place::At(anchor::kLeft, {10, 0}, {44, 44}), kInfo).GetObject(), "",
                           Colored(Sized(kTitle, 40), kNight));
    Label& name = AddLabel(plate, "", kHeading, Place::Fill(68, 0, 104, 0), anchor::kLeft);
    AddIcon(plate, "power", Place::At(anchor::kRight, {68, 0}, {28, 28}), kInfo);
    Label& rating = AddLabel(plate, "", Colored(kHeading, kInfo), Place::Right(60, 6), anchor::kLeft);
    // The binding reads through the car when it runs instead of copying values now, so the plate
    // can follow a change of vehicle or rating. The car is held by reference and must live as long
    // as the plate.
    plate.Add<LiveBinding>([&] {
        name.SetText(car.persistentPlayer.catalogues.vehicles[car.GetVehicle().Id].data.Name);
        tier.SetText(TierLetter(car.rating));
        rating.SetText(car.rating);
    });
}

Object& AddSide(Object& home, Vec2 corner) {
    // The height is that of three side tiles with a gap for each; a fourth tile needs a taller
    // column.
    return AddColumn(home, Place::At(corner, {kMargin, kTopBar}, {kSideTile, 3 * (kSideTile + kGap)}));
}

Button& AddSideTile(Object& side, const char* caption, const char* icon) {
    return AddTile(side, caption, icon, Place::Top(kSideTile));
}

}  // namespace

void BuildMainMenu(Scene& scene, GameState& game) {
    SceneShell shell(scene, game, PlayType::Garage, kMenuHome);
    Camera_DragRace& camera = AddDriftingCamera(scene);
    BuildQuay(scene.Add("Quay"));
    VehicleData& car = AddCurrentCar(shell);
    shell.AddHandler<InitiateTutorial>(game.stores.playerData);

    Object& home = shell.AddScreen(kMenuHome);
    // The other screens move the camera by setting its basicOffset when they show, so home asks
    // for the main view again at each showing.
    home.Get<View>()->onShow.Listen(camera, &Camera_DragRace::SetMainView);
    AddDestinations(shell, home);
    AddCarPlate(home, car);

    // Both the shell and this menu are locals. Handlers that outlive the function must capture the
    // objects they refer to, not the menu itself.
    const Menu menu{shell, game.content.menus, *home.Get<View>(), camera, car};
    Button& profile = AddButton(home, "Profile", Place::At(anchor::kTopLeft, Vec2(kMargin), {kProfileWidth, kControl}),
                                Emphasis::Plain, "profile");
    AddProfileScreen(menu, profile);
    Object& left = AddSide(home, anchor::kTopLeft);
    AddCalendarScreen(menu, AddSideTile(left, "Daily", "calendar"));
    AddInboxScreen(menu, AddSideTile(left, "Inbox", "inbox"));
    AddSettingsScreen(menu, AddSideTile(left, "Settings", "settings"));
    Object& right = AddSide(home, anchor::kTopRight);
    AddCratesScreen(menu, AddSideTile(right, "Crates", "crate"));
    AddAdvertsScreen(menu, AddSideTile(right, "Rewards", "advert"));
    AddSideTile(right, "Credits", "info").onClick.Listen(shell.places, &Places::LoadCredits);
}

}  // namespace holeshot
