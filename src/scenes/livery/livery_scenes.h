#pragma once

#include "scenes/scene_shell.h"

namespace holeshot {

inline constexpr const char* kLiveryEditorScreen = "Livery/Editor";

void BuildLiveryEditor(Scene& scene, GameState& game);

/// The paint booth's screen for buying, fitting and opening the player's own liveries, and its tile among `tiles`.
void AddLiverySelection(SceneShell& shell, Object& tiles, VehicleData& car);

/// A picture of a livery or a layer, over the checks that stand for nothing painted.
Image& AddLiveryThumbnail(Object& parent, const Place& place);

}  // namespace holeshot
