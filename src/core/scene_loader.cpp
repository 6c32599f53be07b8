/*
 * Changes scenes in two separate ways. SceneLoader queues the target and loads the loading scene,
 * whose SceneLoadCallback starts the queued load on its first frame. StreamedSceneSwitcher instead
 * streams one scene in while the one before it streams out.
 */
#include "core/scene_loader.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

std::string SceneLoader::NameOf(Scene scene) {
    // Indexed by the enumerator's value, so names and enumerators must stay in the same order.
    constexpr const char* kNames[] = {"Scene_Loading",        "Scene_MainMenu",       "Scene_EventBrowser",
                                      "Scene_Garage_Starter", "Scene_Garage_Default", "Scene_Garage_Premium",
                                      "Scene_Paintbooth",     "Scene_Japan_CarMeet",  "Scene_Japan_Dragstrip",
                                      "Scene_Japan_Highway",  "Scene_Credits",        "Scene_Lobby",
                                      "Scene_LiveryEditor"};
    return kNames[static_cast<int>(scene)];
}

void SceneLoader::LoadScene(Scene scene) {
    onLoaderCallback.push_back(scene);
    scenes.Load(NameOf(Scene::Scene_Loading));
}

void SceneLoader::LoaderCallback() {
    // The queue is emptied before the first load starts, so a LoadScene call made meanwhile joins
    // a fresh queue and does not disturb this loop.
    for (const Scene scene : std::exchange(onLoaderCallback, {})) {
        scenes.Load(NameOf(scene));
        Log("Loaded scene: {}", NameOf(scene));
    }
}

void StreamedSceneSwitcher::LoadScene(const std::string& sceneKey) {
    // Neither task is waited for, so the new scene can arrive before the old one has left.
    if (clearScene) Unload();
    StreamIn(sceneKey);
}

Task<> StreamedSceneSwitcher::Unload() {
    co_await GetEngine().scenes.StreamOut(previousScene);
    Log("Unloaded previous scene");
    // The handle is empty, unless the next scene has arrived in the meantime.
    clearScene = previousScene != nullptr;
}

// The key is taken by value, as the coroutine can outlive the caller's string.
Task<> StreamedSceneSwitcher::StreamIn(std::string sceneKey) {
    const Ref<Scene> loaded = co_await GetEngine().scenes.StreamIn(sceneKey);
    if (!loaded) co_return;
    clearScene = true;
    previousScene = loaded;
    Log("Loaded scene");
}

void ActiveSceneSetter::OnStart() {
    GetEngine().scenes.SetActive(GetScene());
    Log("Active scene set to {}, this should fix lighting issues.", GetScene().Name());
}

}  // namespace holeshot
