#include "scenes/dialog/dialog_scene.h"

#include "engine/engine.h"
#include "meta/dialogs/dialog.h"
#include "meta/interface/bindings.h"
#include "scenes/scene_shell.h"

namespace holeshot {

using namespace theme;

void BuildDialogScene(Scene& scene, GameState& game) {
    Object& root = AddSafeArea(AddCanvas(scene, kDialogOrder));
    Object& screen = AddWidget(root, "Dialog");
    screen.Add<View>().slideFrom = {0, -40};
    screen.Add<Box>().color = kClear;
    screen.Get<Box>()->blocksTouches = true;

    Object& box = AddPanel(screen, "Box", Place::Bottom(164, kMargin - 4, kMargin - 4));
    box.Get<Box>()->color.a = 1;
    auto& dialog = screen.Add<Dialog>();
    dialog.dialogGroup = &game.content.catalogues.dialogs.front();
    // Twice the drawing's size, which keeps it below the menu's side buttons on a wide, short screen.
    dialog.characterImage = AddImage(box, nullptr, Place::At(anchor::kBottomLeft, {12, 1}, {192, 256}));
    dialog.name = AddLabel(box, "", Colored(kHeading, kAccent), Place::Fill(224, 14, 250, 110), anchor::kLeft);
    dialog.dialog = AddParagraph(box, "", Sized(kBody, 23), Place::Fill(224, 62, 236, 12));
    dialog.nextButton =
        AddButton(box, "Next", Place::At(anchor::kTopRight, {14, 14}, {200, kControl}), Emphasis::Primary);
    dialog.nextButton->key = Key::Enter;
    AddButton(box, "Skip", Place::At(anchor::kBottomRight, {14, 14}, {200, kControl}))
        .onClick.Listen(*screen.Get<View>(), &View::Hide);
    // Once the talk is over, its scene goes, unless it is all there is. A group that leads on to another shows the box
    // again at once.
    screen.Add<EachFrame>([&view = *screen.Get<View>(), &scene, shown = false]() mutable {
        if (view.IsVisible()) shown = true;
        Scenes& scenes = scene.GetEngine().scenes;
        if (!view.IsVisible() && std::exchange(shown, false) && scenes.Active() != &scene) {
            scenes.Unload(kDialogScene);
        }
    });
    screen.Add<TutorialDialog>(game.stores.playerData, dialog);

    // Started alone, it has nothing beneath it to go back to.
    if (scene.GetEngine().scenes.Active() != &scene) return;
    SceneShell shell(scene, game, PlayType::Garage, "Dialog/Alone");
    AddBackButton(shell.AddScreen("Dialog/Alone"), "")
        .onClick.Listen(shell.places, &DEBUG_SceneLoaderButtons::LoadMainMenu);
}

}  // namespace holeshot
