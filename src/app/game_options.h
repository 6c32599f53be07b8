#pragma once

#include "engine/engine.h"

namespace CLI {
class App;
}

namespace holeshot {

struct GameOptions {
    EngineOptions engine;
    Vec2i size{1280, 720};
    /// Empty for the start scene.
    std::string scene;
    std::string lobbyUrl;
    std::string meetAddress;
};

/// The options that the game and the playtest driver share.
void AddGameOptions(CLI::App& command, GameOptions& options);

/// Parses the command line and runs `body`. Any failure ends in one line on standard error and a result of 1.
int RunProgram(CLI::App& command, int argc, char** argv, const std::function<void()>& body);

}  // namespace holeshot
