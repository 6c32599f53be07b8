#pragma once

#include "lobby/rooms/lobby_records.h"
#include "lobby/rooms/singleton.h"

namespace holeshot {

/// Holds the lobby that the player is in, keeps it alive and polls it. An operation that fails gives false.
class LobbyManager : public Singleton<LobbyManager> {
public:
    static constexpr const char* kTypeName = "LobbyManager";

    Task<bool> CreateLobby(int maxPlayers, bool isPrivate, TextPairs playerData, TextPairs lobbyData);
    Task<bool> JoinLobby(std::string code, TextPairs playerData);
    Task<bool> UpdatePlayerData(std::string playerId, TextPairs playerData);
    Task<bool> UpdateLobbyData(TextPairs lobbyData);

    const std::optional<Lobby>& GetLobby() const { return _lobby; }
    /// Empty while no lobby is held.
    std::string GetHostId() const;
    std::optional<std::string> GetLobbyCode() const;
    std::vector<DataMap> GetPlayersData() const;

    static DataMap SerializePlayerData(const TextPairs& pairs);
    static DataMap SerializeLobbyData(const TextPairs& pairs) { return SerializePlayerData(pairs); }

    int heartbeatWaitTimeSeconds = 15;
    int lobbyRefreshWaitTimeSeconds = 1;
    /// With no answer to a poll for this long, the lobby is given up.
    double lostAfterSeconds = 10;
    Event<const Lobby&> OnLobbyUpdated;
    /// The lobby is no longer held.
    Event<> OnConnectionLost;

private:
    void OnQuit() override { DeleteIfHost(); }
    void OnDestroy() override { DeleteIfHost(); }

    LobbyClient& Service() const { return GetEngine().lobbyService; }
    /// Each takes the lobby of an answer, and is false when there is none.
    bool Enter(const LobbyAnswer& answer);
    bool Hold(const LobbyAnswer& answer);
    Task<> Heartbeat(std::string lobbyId, int waitSeconds);
    Task<> Refresh(std::string lobbyId, int waitSeconds);
    void DeleteIfHost();
    /// Called from the refresh routine, which ends with it.
    void Lose();

    std::optional<Lobby> _lobby;
    Task<> heartbeat;
    Task<> refresh;
};

}  // namespace holeshot
