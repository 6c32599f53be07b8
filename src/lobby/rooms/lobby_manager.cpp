/*
 * Holds one lobby as the service last described it. Enter takes in a lobby that was just created
 * or joined and starts polling it afresh; Hold replaces the copy after an update or a newer poll
 * and tells the listeners. The creator also sends a repeated heartbeat. When polls fail for too
 * long, Lose drops the lobby and raises OnConnectionLost. Quitting or being destroyed deletes the
 * lobby if the player is its host.
 */
#include "lobby/rooms/lobby_manager.h"

#include "engine/base/log.h"

namespace holeshot {

Task<bool> LobbyManager::CreateLobby(int maxPlayers, bool isPrivate, TextPairs playerData, TextPairs lobbyData) {
    const NewLobby request{"Lobby", maxPlayers, isPrivate, SerializeLobbyData(lobbyData),
                           SerializePlayerData(playerData)};
    const LobbyAnswer answer = co_await Service().CreateLobby(request);
    if (!Enter(answer)) co_return false;
    Log("Lobby created with ID: {}", _lobby->id);
    // Enter stops any heartbeat, so this one has to start after it. A player who joins by code
    // runs none.
    heartbeat = Heartbeat(_lobby->id, heartbeatWaitTimeSeconds);
    co_return true;
}

Task<bool> LobbyManager::JoinLobby(std::string code, TextPairs playerData) {
    co_return Enter(co_await Service().JoinLobbyByCode(code, SerializePlayerData(playerData)));
}

Task<bool> LobbyManager::UpdatePlayerData(std::string playerId, TextPairs playerData) {
    if (!_lobby) co_return false;
    co_return Hold(co_await Service().UpdatePlayer(_lobby->id, playerId, SerializePlayerData(playerData)));
}

Task<bool> LobbyManager::UpdateLobbyData(TextPairs lobbyData) {
    if (!_lobby) co_return false;
    co_return Hold(co_await Service().UpdateLobby(_lobby->id, SerializeLobbyData(lobbyData)));
}

std::string LobbyManager::GetHostId() const {
    const std::string hostId = _lobby ? _lobby->hostId : "";
    Log("Returning Host ID: {}", hostId);
    return hostId;
}

std::optional<std::string> LobbyManager::GetLobbyCode() const {
    return _lobby ? std::optional(_lobby->code) : std::nullopt;
}

std::vector<DataMap> LobbyManager::GetPlayersData() const {
    std::vector<DataMap> all;
    if (!_lobby) return all;
    for (const LobbyMember& member : _lobby->players) all.push_back(member.data);
    return all;
}

DataMap LobbyManager::SerializePlayerData(const TextPairs& pairs) {
    DataMap data;
    for (const auto& [key, text] : pairs) data[key] = {text, Visibility::Member};
    return data;
}

bool LobbyManager::Enter(const LobbyAnswer& answer) {
    if (!answer.lobby) return false;
    _lobby = answer.lobby;
    // Those of an earlier lobby would bring it back.
    heartbeat.Stop();
    refresh.Stop();
    refresh = Refresh(_lobby->id, lobbyRefreshWaitTimeSeconds);
    return true;
}

bool LobbyManager::Hold(const LobbyAnswer& answer) {
    if (!answer.lobby) return false;
    _lobby = answer.lobby;
    OnLobbyUpdated(*_lobby);
    return true;
}

Task<> LobbyManager::Heartbeat(std::string lobbyId, int waitSeconds) {
    while (true) {
        Log("Heartbeat");
        Service().SendHeartbeat(lobbyId);
        co_await WaitRealTime(static_cast<float>(waitSeconds));
    }
}

Task<> LobbyManager::Refresh(std::string lobbyId, int waitSeconds) {
    // Counting from the start gives the first poll the same patience as later ones. With the
    // defaults, a last answer at 100 s leads to Lose at the first failure from 110 s on.
    double lastAnswered = GetClock().RealTime();
    while (true) {
        const LobbyAnswer answer = co_await Service().FetchLobby(lobbyId);
        if (answer.lobby) {
            lastAnswered = GetClock().RealTime();
            // An answer no newer than the held copy is dropped, so listeners hear of changes only
            // and a late poll cannot undo an update: with 5000 held, 5000 is passed over and 5001
            // goes to Hold.
            if (answer.lobby->lastUpdated > _lobby->lastUpdated) Hold(answer);
        } else {
            LogWarning("LobbyManager: Fetching the lobby failed: {}", answer.failure);
            // One failure is a hiccup, and the next poll makes up for it.
            if (GetClock().RealTime() - lastAnswered >= lostAfterSeconds) co_return Lose();
        }
        co_await WaitRealTime(static_cast<float>(waitSeconds));
    }
}

void LobbyManager::Lose() {
    Log("LobbyManager: The connection to the lobby was lost.");
    heartbeat.Stop();
    if (_lobby->hostId == Service().PlayerId()) Service().DeleteLobby(_lobby->id);
    _lobby.reset();
    // Raised after the reset, so that a listener that asks finds no lobby held.
    OnConnectionLost();
}

void LobbyManager::DeleteIfHost() {
    // The exchange empties _lobby as it deletes, so a quit followed by a destroy sends one
    // deletion, not two.
    if (_lobby && _lobby->hostId == Service().PlayerId()) Service().DeleteLobby(std::exchange(_lobby, {})->id);
    heartbeat.Stop();
    refresh.Stop();
}

}  // namespace holeshot
