#include "scenes/menu/main_menu.h"

#include "meta/dialogs/dialog.h"
#include "racing/camera_drag_race.h"
#include "scenes/scene_shell.h"
#include "scenes/sets/quay.h"

namespace holeshot {
namespace {

using namespace theme;
using Places = DEBUG_SceneLoaderButtons;

struct Destination {
    const char* caption;
    const char* icon;
    void (Places::*go)();
};

constexpr Destination kDestinations[] = {
    {"Garage", "garage", &Places::LoadPlayerGarage},  {"Paint", "paint", &Places::LoadPaintbooth},
    {"Highway", "highway", &Places::LoadCruiseJapan}, {"Lobby", "link", &Places::LoadLobby},
    {"Car meet", "meet", &Places::LoadCarMeetJapan},
};

/// Glides in from further back, and then never stands quite still.
void AddDriftingCamera(Scene& scene) {
    constexpr float kPitch = 3;
    Object& holder = AddCamera(scene, {}, kPitch).GetObject();
    auto& drift = holder.Add<Camera_DragRace>();
    drift.CameraHolder = holder;
    drift.isMainMenu = true;
    drift.startOffset = {-0.3f, 1.3f, -9.3f};
    drift.mainMenuPositions = {{0, 1.3f, -8.2f}, {0, 1.1f, -6.6f}};
    drift.mainMenuRotations = {{kPitch, 0, 0}, {kPitch, 0, 0}};
    drift.trackSpeed = 2.5f;
    drift.shakeSpeed = 0.25f;
    drift.shakeMultiplier = 0.08f;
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

}  // namespace

void BuildMainMenu(Scene& scene, GameState& game) {
    SceneShell shell(scene, game, PlayType::Garage, kMenuHome);
    AddDriftingCamera(scene);
    BuildQuay(scene.Add("Quay"));
    AddCurrentCar(shell);
    shell.AddHandler<InitiateTutorial>(game.stores.playerData);

    Object& home = shell.AddScreen(kMenuHome);
    AddDestinations(shell, home);
}

}  // namespace holeshot
