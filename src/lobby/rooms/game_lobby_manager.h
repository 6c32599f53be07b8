#pragma once

#include "lobby/rooms/lobby_manager.h"

namespace holeshot {

/// The lobby in the game's own terms: who is in it, who is ready and which map is chosen.
class GameLobbyManager : public Singleton<GameLobbyManager> {
public:
    static constexpr const char* kTypeName = "GameLobbyManager";
    static constexpr int kMaxPlayers = 8;

    Task<bool> CreateLobby();
    Task<bool> JoinLobby(std::string code);
    Task<bool> SetPlayerReady();
    Task<bool> SetSelectedMap(int index);

    bool IsHost() const;
    std::optional<std::string> GetLobbyCode() const { return Lobbies().GetLobbyCode(); }
    const std::vector<LobbyPlayerData>& GetPlayers() const { return _lobbyPlayerDatas; }
    int GetMapIndex() const { return _lobbyData.MapIndex(); }

    Event<> OnLobbyUpdated;
    /// The lobby stopped answering, and is left.
    Event<> OnConnectionLost;

private:
    void OnCreate() override;

    LobbyManager& Lobbies() const { return LobbyManager::Instance(GetEngine()); }
    void StartAs(const std::string& gamertag);
    void OnServiceUpdate();
    void OnServiceLost();
    void ReadLobby();

    std::vector<LobbyPlayerData> _lobbyPlayerDatas;
    LobbyPlayerData _localLobbyPlayerData;
    LobbyData _lobbyData;
};

}  // namespace holeshot
