#pragma once

#include "engine/engine.h"
#include "scenes/game_state.h"

namespace holeshot {

/// Reads and checks everything in content/. Throws ContentError, naming the file, the entry and the field.
std::unique_ptr<Content> LoadContent(Engine& engine);

}  // namespace holeshot
