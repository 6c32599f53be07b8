/*
 * Turns the text entries of a lobby and its members into typed fields and back. Each Serialize
 * writes the keys that its UpdateState reads, so the two have to change together.
 */
#include "lobby/rooms/lobby_records.h"

#include <charconv>

namespace holeshot {
namespace {

const std::string* Find(const DataMap& data, const std::string& key) {
    const auto found = data.find(key);
    return found == data.end() ? nullptr : &found->second.value;
}

}  // namespace

void LobbyPlayerData::Initialize(std::string id, std::string gamertag) {
    _id = std::move(id);
    _gamertag = std::move(gamertag);
}

void LobbyPlayerData::UpdateState(const DataMap& playerData) {
    if (const std::string* id = Find(playerData, "Id")) _id = *id;
    if (const std::string* gamertag = Find(playerData, "Gamertag")) _gamertag = *gamertag;
    // Only the exact text "True" means ready; "true" or "1" clears the flag.
    if (const std::string* ready = Find(playerData, "IsReady")) _isReady = *ready == "True";
}

TextPairs LobbyPlayerData::Serialize() const {
    return {{"Id", _id}, {"Gamertag", _gamertag}, {"IsReady", _isReady ? "True" : "False"}};
}

void LobbyData::UpdateState(const DataMap& lobbyData) {
    const std::string* text = Find(lobbyData, "MapIndex");
    if (!text) return;
    int index = 0;
    const char* const end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, index);
    // The whole text must be a number: "12" is stored, while "12x" stops short of the end and
    // keeps the old index.
    if (error == std::errc() && stop == end) _mapIndex = index;
}

TextPairs LobbyData::Serialize() const { return {{"MapIndex", std::to_string(_mapIndex)}}; }

}  // namespace holeshot
