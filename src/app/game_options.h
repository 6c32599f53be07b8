#pragma once

#include "engine/base/address.h"
#include "engine/engine.h"

namespace CLI {
class App;
}

namespace holeshot {

/// The game compiles the renderer's code for its scenes on three threads beside its own until the title shows: its
/// mixes as soon as on four, without the memory of a fourth compile at once.
constexpr int kReadyingThreads = 3;

struct GameOptions {
    EngineOptions engine;
    Vec2i size{1280, 720};
    /// Empty for the start scene.
    std::string scene;
    /// Empty for the default address, where the game runs the service itself if need be.
    std::string lobbyUrl;
    Address meetAddress = kDefaultMeetAddress;
};

/// The options that the game and the playtest driver share.
void AddGameOptions(CLI::App& command, GameOptions& options);

/// Parses the command line and runs `body`. Any failure ends in one line on standard error and a result of 1.
int RunProgram(CLI::App& command, int argc, char** argv, const std::function<void()>& body);

}  // namespace holeshot
