/*
 * Builds the paint booth scene: a camera, the booth set and the current car, with a home screen
 * whose one row of tiles is filled first by the paint screens and then by the livery selection,
 * and a back button to the main menu.
 */
#include "scenes/paint_booth/paint_booth_scene.h"

#include "scenes/garage/garage_screens.h"
#include "scenes/livery/livery_scenes.h"
#include "scenes/scene_shell.h"
#include "scenes/sets/rooms.h"

namespace holeshot {

using namespace theme;

void BuildPaintBooth(Scene& scene, GameState& game) {
    SceneShell shell(scene, game, PlayType::Garage, kBoothHome);
    AddCamera(scene, {0, 1.3f, -8.2f}, 3);
    BuildPaintBoothSet(scene.Add("Booth"));
    VehicleData& car = AddCurrentCar(shell);

    Object& home = shell.AddScreen(kBoothHome);
    AddBackButton(home, "Paint booth").onClick.Listen(shell.places, &DEBUG_SceneLoaderButtons::LoadMainMenu);
    Object& tiles = AddRow(home, Place::Bottom(104, kMargin, kMargin));
    AddPaintScreens(shell, tiles, car);
    AddLiverySelection(shell, tiles, car);
}

}  // namespace holeshot
