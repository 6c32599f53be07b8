/*
 * Ties each scene's name to the function that builds it. Registering builds nothing; a builder
 * runs when its stored callback is called with a scene.
 */
#include "scenes/scene_list.h"

#include "core/ui_flow_checker.h"
#include "scenes/dialog/dialog_scene.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/highway/highway_scene.h"
#include "scenes/livery/livery_scenes.h"
#include "scenes/lobby/car_meet.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/menu/main_menu.h"
#include "scenes/paint_booth/paint_booth_scene.h"
#include "scenes/racing/racing_scenes.h"
#include "scenes/startup/startup_scenes.h"
#include "scenes/workshop/workshop_scene.h"

namespace holeshot {

void RegisterScenes(Scenes& scenes, GameState& game) {
    const auto add = [&](const char* name, void (*build)(Scene&, GameState&)) {
        // `build` is a parameter of this call, so it is copied into the callback; a reference to
        // it would dangle. `game` is held by reference and must outlive the registered scenes.
        scenes.Register(name, [build, &game](Scene& scene) { build(scene, game); });
    };
    // Stays first, because the start scene must have index 0.
    add(kStartScene, BuildStartScene);
    add("Scene_Workshop", BuildWorkshop);
    add("Scene_Loading", BuildLoadingScene);
    add("Scene_MainMenu", BuildMainMenu);
    add("Scene_Credits", BuildCreditsScene);
    add("Scene_EventBrowser", BuildEventBrowser);
    add("Scene_Japan_Dragstrip", BuildDragStripScene);
    add("Scene_LiveryEditor", BuildLiveryEditor);
    add("Scene_Japan_Highway", BuildHighwayScene);
    add(kDialogScene, BuildDialogScene);
    add("Scene_Garage_Starter", BuildGarage<GarageKind::LockUp>);
    add("Scene_Garage_Default", BuildGarage<GarageKind::Workshop>);
    add("Scene_Garage_Premium", BuildGarage<GarageKind::Showroom>);
    // The kind appears twice, once for the name and once for the builder, and the two must agree
    // or a garage's name would open another garage's room.
    add(RoomScene(GarageKind::LockUp), BuildRoomScene<GarageKind::LockUp>);
    add(RoomScene(GarageKind::Workshop), BuildRoomScene<GarageKind::Workshop>);
    add(RoomScene(GarageKind::Showroom), BuildRoomScene<GarageKind::Showroom>);
    add("Scene_Paintbooth", BuildPaintBooth);
    add("Scene_Lobby", BuildLobbyScene);
    add("Scene_Japan_CarMeet", BuildCarMeet);
}

}  // namespace holeshot
