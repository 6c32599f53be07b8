#include "app/game.h"

#include <filesystem>

#include "app/content/load_content.h"
#include "core/ui_flow_checker.h"
#include "core/whole_state.h"
#include "scenes/scene_list.h"

namespace holeshot {

Game::Game(const GameOptions& options, std::unique_ptr<Platform> platform)
    : lobbyFinder(options.lobbyUrl),
      engine(options.engine, std::move(platform)),
      content(LoadContent(engine)),
      codec(engine.files, options.engine.dataFolder),
      stores(codec, content->catalogues, engine.random,
             [](Bitmap pixels) { return Texture::Create(std::move(pixels)); }) {
    engine.lobbyService.locate = [this] { return lobbyFinder.Locate(); };
    state.meetAddress = options.meetAddress;
    RegisterScenes(engine.scenes, state);
    const std::string scene = options.scene.empty() ? kStartScene : options.scene;
    if (!engine.scenes.IsRegistered(scene)) throw std::runtime_error("there is no scene named \"" + scene + "\"");
    std::filesystem::create_directories(options.engine.dataFolder);

    // A scene that is started alone reads the player's data before the start scene has had a chance to load it.
    if (scene != kStartScene) {
        LoadWholeState(stores);
        engine.files.Drain();
    }
    // The loading scene has to be on its way somewhere.
    if (scene == SceneLoader::NameOf(SceneLoader::Scene::Scene_Loading)) {
        loader.LoadScene(SceneLoader::Scene::Scene_MainMenu);
    } else {
        engine.scenes.Load(scene);
    }
}

}  // namespace holeshot
