/*
 * Keeps a local copy of the lobby's players and data in step with the lobby service. Creating or
 * joining starts from a fresh local player, sends it in serialized form, and reads the lobby back
 * only on success. Later changes are made to the local copy first, then serialized and sent. An
 * update that arrives while this is running replaces the whole copy before OnLobbyUpdated is
 * called, so that handler sees the new data.
 */
#include "lobby/rooms/game_lobby_manager.h"

namespace holeshot {

Task<bool> GameLobbyManager::CreateLobby() {
    StartAs("HostPlayer");
    _lobbyData.Initialize(0);
    const bool created = co_await Lobbies().CreateLobby(kMaxPlayers, /*isPrivate=*/false,
                                                        _localLobbyPlayerData.Serialize(), _lobbyData.Serialize());
    if (created) ReadLobby();
    co_return created;
}

Task<bool> GameLobbyManager::JoinLobby(std::string code) {
    StartAs("JoinPlayer");
    const bool joined = co_await Lobbies().JoinLobby(code, _localLobbyPlayerData.Serialize());
    if (joined) ReadLobby();
    co_return joined;
}

Task<bool> GameLobbyManager::SetPlayerReady() {
    _localLobbyPlayerData.SetIsReady(true);
    return Lobbies().UpdatePlayerData(_localLobbyPlayerData.Id(), _localLobbyPlayerData.Serialize());
}

Task<bool> GameLobbyManager::SetSelectedMap(int index) {
    _lobbyData.SetMapIndex(index);
    return Lobbies().UpdateLobbyData(_lobbyData.Serialize());
}

bool GameLobbyManager::IsHost() const {
    // Without a lobby nobody is the host, and the ids are not compared.
    return Lobbies().GetLobby() && _localLobbyPlayerData.Id() == Lobbies().GetHostId();
}

void GameLobbyManager::OnCreate() {
    Lobbies().OnLobbyUpdated.Listen(*this, &GameLobbyManager::OnServiceUpdate);
    Lobbies().OnConnectionLost.Listen(*this, &GameLobbyManager::OnServiceLost);
}

void GameLobbyManager::OnServiceLost() {
    _lobbyPlayerDatas.clear();
    _lobbyData = {};
    OnConnectionLost();
}

void GameLobbyManager::StartAs(const std::string& gamertag) {
    _localLobbyPlayerData = {};
    _localLobbyPlayerData.Initialize(GetEngine().lobbyService.PlayerId(), gamertag);
}

void GameLobbyManager::OnServiceUpdate() {
    if (!IsRunning()) return;
    ReadLobby();
    OnLobbyUpdated();
}

void GameLobbyManager::ReadLobby() {
    // The entries are rebuilt on each read, so references to earlier ones must not be held across
    // it.
    _lobbyPlayerDatas.clear();
    for (const DataMap& data : Lobbies().GetPlayersData()) {
        LobbyPlayerData& player = _lobbyPlayerDatas.emplace_back();
        player.Initialize(data);
        // The local player is taken over from the service too, so the next change that is sent
        // builds on what the lobby holds.
        if (player.Id() == GetEngine().lobbyService.PlayerId()) _localLobbyPlayerData = player;
    }
    _lobbyData = {};
    _lobbyData.Initialize(Lobbies().GetLobby()->data);
}

}  // namespace holeshot
