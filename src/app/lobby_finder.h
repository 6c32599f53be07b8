#pragma once

#include <mutex>
#include <optional>

#include "lobby_service/lobby_server.h"

namespace holeshot {

/// Decides which lobby service the game talks to, and runs one inside the game when there is no other.
class LobbyFinder {
public:
    /// `url` is the one that the player named, if any. With port 0 it asks for a service of this game's own.
    explicit LobbyFinder(std::string url) : url(std::move(url)) {}

    /// Safe on any thread. Nothing listens until the first call, so a player who never goes online opens no port.
    std::string Locate();

private:
    const std::string url;
    std::mutex mutex;
    std::optional<LobbyServer> own;
};

}  // namespace holeshot
