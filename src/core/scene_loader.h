#pragma once

#include "engine/scene/scenes.h"

namespace holeshot {

/// Changes scene by way of the loading scene. One serves the whole run.
class SceneLoader {
public:
    enum class Scene {
        Scene_Loading,
        Scene_MainMenu,
        Scene_EventBrowser,
        Scene_Garage_Starter,
        Scene_Garage_Default,
        Scene_Garage_Premium,
        Scene_Paintbooth,
        Scene_Japan_CarMeet,
        Scene_Japan_Dragstrip,
        Scene_Japan_Highway,
        Scene_Credits,
        Scene_Lobby,
        Scene_LiveryEditor
    };

    explicit SceneLoader(Scenes& scenes) : scenes(scenes) {}

    static std::string NameOf(Scene scene);

    void LoadScene(Scene scene);
    /// Starts the loads that are queued; the last is the scene that stays.
    void LoaderCallback();

private:
    Scenes& scenes;
    std::vector<Scene> onLoaderCallback;
};

/// In the loading scene: starts the queued load once that scene is on screen.
class SceneLoadCallback : public Component {
public:
    explicit SceneLoadCallback(SceneLoader& loader) : loader(loader) {}

protected:
    void OnFrame() override {
        if (std::exchange(isFirstUpdate, false)) loader.LoaderCallback();
    }

private:
    SceneLoader& loader;
    bool isFirstUpdate = true;
};

/// Handlers for the buttons that lead to the game's places.
class DEBUG_SceneLoaderButtons : public Component {
public:
    using enum SceneLoader::Scene;

    explicit DEBUG_SceneLoaderButtons(SceneLoader& loader) : loader(loader) {}

    void LoadMainMenu() { loader.LoadScene(Scene_MainMenu); }
    void LoadEventBrowser() { loader.LoadScene(Scene_EventBrowser); }
    void LoadPlayerGarage() { loader.LoadScene(Scene_Garage_Starter); }
    void LoadPaintbooth() { loader.LoadScene(Scene_Paintbooth); }
    void LoadLiveryEditor() { loader.LoadScene(Scene_LiveryEditor); }
    void LoadCarMeetJapan() { loader.LoadScene(Scene_Japan_CarMeet); }
    void LoadDragstripJapan() { loader.LoadScene(Scene_Japan_Dragstrip); }
    void LoadCruiseJapan() { loader.LoadScene(Scene_Japan_Highway); }
    void LoadCredits() { loader.LoadScene(Scene_Credits); }
    void LoadLobby() { loader.LoadScene(Scene_Lobby); }

private:
    SceneLoader& loader;
};

struct SceneReferenceSO {
    std::string sceneReference;
};

/// Keeps one streamed scene loaded, and swaps it for another on request.
class StreamedSceneSwitcher : public Component {
public:
    void LoadScene(const std::string& sceneKey);

    Ref<Scene> previousScene;
    bool clearScene = false;
    const SceneReferenceSO* scene = nullptr;

private:
    Task<> Unload();
    Task<> StreamIn(std::string sceneKey);
};

class ActiveSceneSetter : public Component {
protected:
    void OnStart() override;
};

}  // namespace holeshot
