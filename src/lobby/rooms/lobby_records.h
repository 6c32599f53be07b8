#pragma once

#include "engine/base/color.h"
#include "engine/base/lobby.h"

namespace holeshot {

using TextPairs = std::map<std::string, std::string>;

/// One member of a lobby, as the game sees them.
class LobbyPlayerData {
public:
    void Initialize(std::string id, std::string gamertag);
    void Initialize(const DataMap& playerData) { UpdateState(playerData); }
    /// A key that is absent leaves its field alone.
    void UpdateState(const DataMap& playerData);
    TextPairs Serialize() const;

    const std::string& Id() const { return _id; }
    const std::string& Gamertag() const { return _gamertag; }
    bool IsReady() const { return _isReady; }
    void SetIsReady(bool value) { _isReady = value; }

private:
    std::string _id;
    std::string _gamertag;
    bool _isReady = false;
};

/// What the host has chosen.
class LobbyData {
public:
    void Initialize(int mapIndex) { _mapIndex = mapIndex; }
    void Initialize(const DataMap& lobbyData) { UpdateState(lobbyData); }
    /// An index that is absent, or is no number, leaves the field alone.
    void UpdateState(const DataMap& lobbyData);
    TextPairs Serialize() const;

    /// It comes from another player's game, and may lie outside this one's list.
    int MapIndex() const { return _mapIndex; }
    void SetMapIndex(int value) { _mapIndex = value; }

private:
    int _mapIndex = 0;
};

struct MapInfo {
    Color MapThumbnail = kWhite;
    std::string MapName;
    std::string SceneName;
};

struct MapSelectionData {
    /// Never empty.
    std::vector<MapInfo> Maps;
};

}  // namespace holeshot
