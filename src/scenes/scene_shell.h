#pragma once

#include "core/persistent_player.h"
#include "engine/gfx/camera.h"
#include "scenes/game_state.h"
#include "scenes/widgets.h"

namespace holeshot {

class VehicleData;

/// What nearly every scene starts with: its hub, its place in the flow and a canvas with the wallet on it.
struct SceneShell {
    /// The flow goes to `firstScreen` when the scene is loaded.
    SceneShell(Scene& scene, GameState& game, PlayType playType, const std::string& firstScreen);

    /// A view that fills the safe area and shows while the flow stands on `id`. Ids are shared by the whole game,
    /// so they start with their place, as in "Garage/Shop". With a `parent`, Opens leads here and Back returns.
    Object& AddScreen(const std::string& id, const std::string& parent = "");
    /// A screen with a title, and a back button that returns to `parent`.
    Object& AddTitledScreen(const std::string& id, const std::string& parent, const std::string& title);

    void Opens(Button& button, const std::string& screen) const;

    /// A new object for a component that has no place in the world or on the screen.
    template <class T, class... Args>
    T& AddHandler(Args&&... args) const {
        return scene.Add("Handler").Add<T>(std::forward<Args>(args)...);
    }

    Scene& scene;
    Engine& engine;
    GameState& game;
    PersistentPlayer& hub;
    DEBUG_SceneLoaderButtons& places;
    /// The safe area of the scene's canvas.
    Object& ui;
    /// Level, cash and gold at the top right, over every screen.
    Object& wallet;
};

/// Top left, with the title beside it. Escape presses it too.
Button& AddBackButton(Object& screen, const std::string& title);

/// The current car, standing at the origin on a floor that it brings with it.
VehicleData& AddCurrentCar(SceneShell& shell);

/// Looks along +z from `position`, tipped down by `pitch` degrees.
Camera& AddCamera(Scene& scene, Vec3 position, float pitch);

}  // namespace holeshot
