/*
 * Shows the held lobby: its code, its map and its members. OnLobbyUpdated drives the map and the
 * line-up, while the code and the host's arrows are read afresh in each late frame. Updates that
 * arrive while a component is not running are skipped, and OnEnable catches up by reading the
 * manager again.
 */
#include "lobby/rooms/lobby_ui.h"

#include "engine/base/log.h"

namespace holeshot {

void LobbyUI::OnCreate() {
    _readyButton->onClick.Listen(*this, &LobbyUI::Ready);
    _leftButton->onClick.Listen(*this, [this] { StepMap(-1, "Left"); });
    _rightButton->onClick.Listen(*this, [this] { StepMap(1, "Right"); });
    Manager().OnLobbyUpdated.Listen(*this, &LobbyUI::FollowLobby);
}

void LobbyUI::OnEnable() {
    // Each lobby entered is a new one, in which nobody is ready yet.
    _readyButton->GetObject().SetActive(true);
    FollowLobby();
}

void LobbyUI::OnLateFrame() {
    _lobbyCodeText->SetText("Lobby code: " + Manager().GetLobbyCode().value_or(""));
    const bool isHost = Manager().IsHost();
    _leftButton->GetObject().SetActive(isHost);
    _rightButton->GetObject().SetActive(isHost);
    Log("{}", isHost ? "Player is Host" : "Player is NOT host");
}

Task<> LobbyUI::Ready() {
    const bool ready = co_await Manager().SetPlayerReady();
    if (ready) _readyButton->GetObject().SetActive(false);
}

Task<> LobbyUI::StepMap(int step, const char* direction) {
    // The map changes on screen before the service answers. ShowMap also stores the clamped index,
    // so the one sent next is in range.
    ShowMap(_currentMapIndex + step);
    co_await Manager().SetSelectedMap(_currentMapIndex);
    Log("{}", direction);
}

void LobbyUI::FollowLobby() {
    if (IsRunning()) ShowMap(Manager().GetMapIndex());
}

void LobbyUI::ShowMap(int index) {
    const std::vector<MapInfo>& maps = _mapSelectionData.Maps;
    // With three maps, 5 becomes 2 and -1 becomes 0, so stepping stops at the ends instead of
    // wrapping. An empty list would leave clamp without a valid range.
    _currentMapIndex = std::clamp(index, 0, static_cast<int>(maps.size()) - 1);
    _mapImage->color = maps[_currentMapIndex].MapThumbnail;
    _mapName->SetText(maps[_currentMapIndex].MapName);
}

void LobbyPlayer::SetData(const LobbyPlayerData& data) {
    _data = data;
    _playerName->SetText(_data.Gamertag());
    _readyIcon->SetActive(_data.IsReady());
    GetObject().SetActive(true);
}

void LobbySpawner::OnCreate() {
    GameLobbyManager::Instance(GetEngine()).OnLobbyUpdated.Listen(*this, &LobbySpawner::FollowLobby);
}

void LobbySpawner::FollowLobby() {
    if (!IsRunning()) return;
    const std::vector<LobbyPlayerData>& members = GameLobbyManager::Instance(GetEngine()).GetPlayers();
    for (size_t i = 0; i < _players.size(); ++i) {
        if (i < members.size()) {
            _players[i]->SetData(members[i]);
        } else {
            // Places left over from a larger lobby are hidden; members beyond the last place are
            // not shown.
            _players[i]->GetObject().SetActive(false);
        }
    }
}

}  // namespace holeshot
