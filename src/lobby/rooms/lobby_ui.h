#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "lobby/rooms/game_lobby_manager.h"

namespace holeshot {

/// Inside a lobby: its code, the ready button and the map, which only the host can change.
class LobbyUI : public Component {
public:
    explicit LobbyUI(const MapSelectionData& maps) : _mapSelectionData(maps) {}

    Ref<Label> _lobbyCodeText, _mapName;
    Ref<Button> _readyButton, _leftButton, _rightButton;
    Ref<Graphic> _mapImage;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

    GameLobbyManager& Manager() const { return GameLobbyManager::Instance(GetEngine()); }
    Task<> Ready();
    Task<> StepMap(int step, const char* direction);
    void FollowLobby();
    void ShowMap(int index);

    const MapSelectionData& _mapSelectionData;
    int _currentMapIndex = 0;
};

/// One member's place in the line-up, with their name over it.
class LobbyPlayer : public Component {
public:
    void SetData(const LobbyPlayerData& data);

    Ref<Label> _playerName;
    Ref<Object> _readyIcon;

private:
    LobbyPlayerData _data;
};

/// Hands each member of the lobby to a place in the line-up.
class LobbySpawner : public Component {
public:
    std::vector<Ref<LobbyPlayer>> _players;

private:
    void OnCreate() override;
    void OnEnable() override { FollowLobby(); }

    void FollowLobby();
};

}  // namespace holeshot
