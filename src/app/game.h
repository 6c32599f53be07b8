#pragma once

#include "app/game_options.h"
#include "app/lobby_finder.h"
#include "engine/engine.h"
#include "scenes/game_state.h"

namespace holeshot {

/// One run of the game. It owns everything, and nothing of it is left when it ends.
class Game {
public:
    /// Throws, with one line that says why, when the content is bad or the scene is unknown.
    Game(const GameOptions& options, std::unique_ptr<Platform> platform);
    /// Waits for pending saves.
    ~Game() { engine.Quit(); }

    /// Before the engine, whose last requests it still has to answer.
    LobbyFinder lobbyFinder;
    Engine engine;
    const std::unique_ptr<Content> content;
    DataHandler codec;
    Stores stores;
    Ledger ledger{stores};
    SceneLoader loader{engine.scenes};
    FlowGraph flowGraph{"Holeshot"};
    GameState state{*content, stores, ledger, loader, flowGraph};
};

}  // namespace holeshot
