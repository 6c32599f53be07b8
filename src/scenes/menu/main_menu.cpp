#include "scenes/menu/main_menu.h"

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
    AddCamera(scene, {0, 1.3f, -9.5f}, 3);
    BuildQuay(scene.Add("Quay"));
    AddCurrentCar(shell);

    Object& home = shell.AddScreen(kMenuHome);
    AddDestinations(shell, home);
}

}  // namespace holeshot
