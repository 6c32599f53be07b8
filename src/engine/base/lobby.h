#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the lobby service and the game tell each other. docs/lobby.md has the requests.

namespace holeshot {

/// Who may read a value. The game shares nothing with strangers.
enum class Visibility { Member };

struct DataObject {
    std::string value;
    Visibility visibility = Visibility::Member;

    bool operator==(const DataObject&) const = default;
};

using DataMap = std::map<std::string, DataObject>;

struct LobbyMember {
    std::string id;
    DataMap data;

    bool operator==(const LobbyMember&) const = default;
};

struct Lobby {
    std::string id;
    std::string code;
    std::string name;
    std::string hostId;
    int maxPlayers = 0;
    bool isPrivate = false;
    /// Milliseconds on the service's clock. It rises with every change.
    int64_t lastUpdated = 0;
    DataMap data;
    /// In the order in which they came, the host first.
    std::vector<LobbyMember> players;

    bool operator==(const Lobby&) const = default;
};

/// A request for a new lobby.
struct NewLobby {
    std::string name;
    int maxPlayers = 0;
    bool isPrivate = false;
    DataMap data;
    DataMap playerData;
};

/// What a sign-in gives. The id is public; the token is a secret that is never logged or stored.
struct SignIn {
    std::string playerId;
    std::string token;
};

}  // namespace holeshot
