#pragma once

#include <memory>

#include "engine/base/address.h"
#include "lobby_service/lobby_rules.h"

namespace holeshot {

/// The lobby service over HTTP. It answers on a thread of its own for as long as it lives.
class LobbyServer {
public:
    /// Throws std::runtime_error when it cannot listen there.
    explicit LobbyServer(const Address& address, LobbyRules rules = LobbyRules());
    ~LobbyServer();

    /// With the port that the system picked, when 0 was asked for.
    const Address& GetAddress() const;
    std::string Url() const { return "http://" + GetAddress().ToString(); }

private:
    struct Loop;
    std::unique_ptr<Loop> loop;
};

/// Each player keeps a connection open, and the usual limit of 1024 open files is soon reached.
void AllowManyConnections();

}  // namespace holeshot
