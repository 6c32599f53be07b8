#pragma once

#include <functional>
#include <optional>

#include "engine/base/lobby.h"
#include "engine/online/http.h"
#include "engine/scene/event.h"
#include "engine/tasks/worker.h"

namespace holeshot {

/// A lobby, or why there is none.
struct LobbyAnswer {
    std::optional<Lobby> lobby;
    std::string failure;
};

/// The game's side of docs/lobby.md. Requests run on a worker and finish on the main thread; none throws.
class LobbyClient {
public:
    explicit LobbyClient(Worker& network) : network(network) {}

    /// Finds the service. It may be called again, for one that has come or gone since.
    Task<> Initialize();
    bool IsInitialized() const { return !url.empty(); }

    /// Keeps the sign-in that it has for as long as the service still knows it.
    Task<> SignInAnonymously();
    bool IsSignedIn() const { return !signIn.token.empty(); }
    /// The last one given, also after signing out.
    const std::string& PlayerId() const { return signIn.playerId; }

    Task<LobbyAnswer> CreateLobby(const NewLobby& request);
    Task<LobbyAnswer> JoinLobbyByCode(const std::string& code, const DataMap& playerData);
    Task<LobbyAnswer> FetchLobby(const std::string& lobbyId);
    Task<LobbyAnswer> UpdatePlayer(const std::string& lobbyId, const std::string& playerId, const DataMap& data);
    Task<LobbyAnswer> UpdateLobby(const std::string& lobbyId, const DataMap& data);
    Task<bool> SendHeartbeat(std::string lobbyId);
    Task<bool> DeleteLobby(std::string lobbyId);

    /// Gives the service's URL, or nothing when there is none. It runs on a worker.
    std::function<std::string()> locate;
    std::chrono::milliseconds timeout = HttpRequest().timeout;

    Event<> signedIn;
    /// The service has forgotten the sign-in.
    Event<> signedOut;

private:
    Task<HttpAnswer> Send(std::string method, std::string path, std::string body = {});
    Task<LobbyAnswer> SendForLobby(std::string method, std::string path, std::string body = {});

    Worker& network;
    std::string url;
    SignIn signIn;
};

}  // namespace holeshot
