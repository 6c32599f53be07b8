/*
 * Keeps the players, their tokens and the lobbies in memory and enforces who may change what.
 * Operations check the caller and the limits first, throwing a Refusal through Require, and then
 * change the records; Changed stamps a lobby so that pollers notice. A player is in one lobby at a
 * time, because Enter calls Leave first. Lobbies are found by id and by code, and Close removes
 * both entries together. Apart from members dropped during a Fetch, nothing lapses until Sweep is
 * called.
 */
#include "lobby_service/lobby_rules.h"

#include <algorithm>
#include <system_error>
#include <unistd.h>

namespace holeshot {
namespace {

/// Without 0, O, 1 and I, which are misread. There are 32, so a random byte picks each equally often.
constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr size_t kCodeLength = 6;
constexpr size_t kIdLength = 20;
constexpr size_t kTokenLength = 40;

/// Unguessable, and not yet a key of `taken`.
std::string NewKey(size_t length, const auto& taken) {
    std::string key(length, ' ');
    do {
        if (getentropy(key.data(), length) != 0) throw std::system_error(errno, std::generic_category(), "getentropy");
        for (char& letter : key) letter = kAlphabet[static_cast<unsigned char>(letter) % kAlphabet.size()];
    } while (taken.contains(key));
    return key;
}

LobbyMember* FindMember(Lobby& lobby, const std::string& playerId) {
    const auto found = std::ranges::find(lobby.players, playerId, &LobbyMember::id);
    return found == lobby.players.end() ? nullptr : &*found;
}

void Require(bool holds, Refusal::Kind kind, const char* reason) {
    if (!holds) throw Refusal(kind, reason);
}

}  // namespace

LobbyRules::Time LobbyRules::SteadyTime() {
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
}

SignIn LobbyRules::SignInAnonymously(const std::string& heldToken, const std::string& address) {
    // A client that still holds a known token gets its player back, and this counts against no
    // limit.
    if (playerIdByToken.contains(heldToken)) return {Identify(heldToken), heldToken};
    Require(players.size() < limits.signIns, Refusal::ServiceFull, "too many players are signed in");
    const auto held = signInsHeldByAddress.find(address);
    Require(held == signInsHeldByAddress.end() || held->second < limits.signInsHeldPerAddress, Refusal::ServiceFull,
            "too many players are signed in from this address");
    signInsByAddress.Check(address, now(), "too many sign-ins from this address; try again in a minute");
    signInsByAddress.Spend(address, now());
    const SignIn signIn{NewKey(kIdLength, players), NewKey(kTokenLength, playerIdByToken)};
    players[signIn.playerId] = {now(), address};
    // Sweep takes this count down again when the player lapses, so the two have to match.
    ++signInsHeldByAddress[address];
    playerIdByToken[signIn.token] = signIn.playerId;
    return signIn;
}

std::string LobbyRules::Identify(const std::string& token) {
    const auto found = playerIdByToken.find(token);
    Require(found != playerIdByToken.end(), Refusal::NotSignedIn, "not signed in");
    // Requests that need a sign-in come through here, and this is what keeps their player from
    // lapsing in Sweep.
    players.at(found->second).lastSeen = now();
    return found->second;
}

const Lobby& LobbyRules::Create(const std::string& caller, const NewLobby& request) {
    Require(!request.name.empty() && request.name.size() <= limits.valueBytes, Refusal::Invalid,
            "the name is empty or too long");
    Require(request.maxPlayers >= 1 && request.maxPlayers <= limits.players, Refusal::Invalid,
            "maxPlayers is out of range");
    CheckData(request.data);
    CheckPlayerData(caller, request.playerData);
    Require(rooms.size() < limits.lobbies, Refusal::ServiceFull, "there are too many lobbies");
    createsByPlayer.Check(caller, now(), "too many lobbies made; try again in a minute");
    createsByPlayer.Spend(caller, now());

    Lobby lobby{.id = NewKey(kIdLength, rooms),
                .code = NewKey(kCodeLength, lobbyIdByCode),
                .name = request.name,
                .hostId = caller,
                .maxPlayers = request.maxPlayers,
                .isPrivate = request.isPrivate,
                .data = request.data};
    // Entering leaves the caller's earlier lobby, and closes it if they were its host, before the
    // new one is stored.
    Enter(caller, lobby, request.playerData);
    lobbyIdByCode[lobby.code] = lobby.id;
    Room& room = rooms[lobby.id];
    room = {std::move(lobby), now(), {{caller, now()}}};
    return Changed(room.lobby);
}

const Lobby& LobbyRules::Join(const std::string& caller, std::string code, const DataMap& playerData,
                              const std::string& address) {
    Require(code.size() == kCodeLength, Refusal::Invalid, "a code has six characters");
    CheckPlayerData(caller, playerData);
    const Time time = now();
    constexpr const char* kGuessing = "too many codes that no lobby has; try again in a minute";
    // Both allowances are checked before the lookup, so once either is used up even a right code
    // is refused. Counting by address and by player means that neither a new sign-in nor a new
    // address alone starts the count afresh.
    failedJoinsByAddress.Check(address, time, kGuessing);
    failedJoinsByPlayer.Check(caller, time, kGuessing);
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto found = lobbyIdByCode.find(code);
    if (found == lobbyIdByCode.end()) {
        failedJoinsByAddress.Spend(address, time);
        failedJoinsByPlayer.Spend(caller, time);
        throw Refusal(Refusal::NotFound, "no lobby has that code");
    }

    Room& room = rooms.at(found->second);
    Lobby& lobby = room.lobby;
    if (LobbyMember* returning = FindMember(lobby, caller)) {
        // Joining again replaces the member's data and takes no second place, so it works in a
        // full lobby too.
        returning->data = playerData;
    } else {
        Require(std::ssize(lobby.players) < lobby.maxPlayers, Refusal::LobbyFull, "the lobby is full");
        // The caller's lobbyId may still name this lobby if they were dropped from it; Leave then
        // finds no member to remove.
        Enter(caller, lobby, playerData);
    }
    // Joining counts as a first poll. Without an entry, DropAbsentMembers would read a last fetch
    // of zero and could drop the newcomer at once.
    room.lastFetch[caller] = time;
    return Changed(lobby);
}

const Lobby& LobbyRules::Fetch(const std::string& caller, const std::string& lobbyId) {
    Room& room = AsMember(caller, lobbyId);
    // Set before the drop below, so that a member's own late poll keeps them in.
    room.lastFetch[caller] = now();
    // Here as well as in the sweep, so that a poll never shows a member who has gone.
    DropAbsentMembers(room, now());
    return room.lobby;
}

const Lobby& LobbyRules::UpdatePlayer(const std::string& caller, const std::string& lobbyId,
                                      const std::string& playerId, const DataMap& changes) {
    Lobby& lobby = AsMember(caller, lobbyId).lobby;
    Require(playerId == caller, Refusal::Forbidden, "a player changes only their own data");
    CheckPlayerData(caller, changes);
    DataMap& data = FindMember(lobby, caller)->data;
    // Merged throws before the assignment when the result breaks a limit, so the old data stays
    // whole.
    data = Merged(data, changes);
    return Changed(lobby);
}

const Lobby& LobbyRules::UpdateLobby(const std::string& caller, const std::string& lobbyId, const DataMap& changes) {
    Lobby& lobby = AsHost(caller, lobbyId).lobby;
    lobby.data = Merged(lobby.data, changes);
    return Changed(lobby);
}

void LobbyRules::Heartbeat(const std::string& caller, const std::string& lobbyId) {
    // After Create, only this renews the lobby; fetches and updates do not keep it from lapsing.
    AsHost(caller, lobbyId).lastHeartbeat = now();
}

void LobbyRules::Delete(const std::string& caller, const std::string& lobbyId) {
    Close(AsHost(caller, lobbyId).lobby.id);
}

void LobbyRules::Sweep() {
    const Time time = now();
    for (auto next = rooms.begin(); next != rooms.end();) {
        // The iterator moves on before the room is handled, because Close erases the room it stood
        // on.
        Room& room = next++->second;
        if (time - room.lastHeartbeat > limits.lobbyLapse) {
            Close(room.lobby.id);
        } else {
            DropAbsentMembers(room, time);
        }
    }
    for (Allowances* allowances : {&signInsByAddress, &failedJoinsByAddress, &failedJoinsByPlayer, &createsByPlayer}) {
        allowances->Sweep(time);
    }

    const size_t lapsed = std::erase_if(players, [&](const auto& entry) {
        if (time - entry.second.lastSeen <= limits.signInLapse) return false;
        // Has to run while the entry is still in players, since Leave looks the player up there.
        Leave(entry.first);
        if (--signInsHeldByAddress[entry.second.address] == 0) signInsHeldByAddress.erase(entry.second.address);
        return true;
    });
    // Tokens are keyed the other way round, so finding those of lapsed players takes a full pass,
    // made only when somebody lapsed.
    if (lapsed > 0) std::erase_if(playerIdByToken, [&](const auto& entry) { return !players.contains(entry.second); });
}

LobbyRules::Room& LobbyRules::AsMember(const std::string& caller, const std::string& lobbyId) {
    const auto found = rooms.find(lobbyId);
    Require(found != rooms.end(), Refusal::NotFound, "there is no such lobby");
    Require(FindMember(found->second.lobby, caller), Refusal::Forbidden, "only members may do that");
    return found->second;
}

LobbyRules::Room& LobbyRules::AsHost(const std::string& caller, const std::string& lobbyId) {
    Room& room = AsMember(caller, lobbyId);
    Require(room.lobby.hostId == caller, Refusal::Forbidden, "only the host may do that");
    return room;
}

void LobbyRules::CheckData(const DataMap& data) const {
    Require(data.size() <= limits.dataEntries, Refusal::Invalid, "there are too many data entries");
    for (const auto& [key, object] : data) {
        Require(!key.empty() && key.size() <= limits.keyBytes, Refusal::Invalid, "a key is empty or too long");
        Require(object.value.size() <= limits.valueBytes, Refusal::Invalid, "a value is too long");
    }
}

void LobbyRules::CheckPlayerData(const std::string& caller, const DataMap& data) const {
    CheckData(data);
    // Games find their own record, and the host's, by this key.
    const auto id = data.find("Id");
    Require(id == data.end() || id->second.value == caller, Refusal::Forbidden, "Id must be the player's own");
}

DataMap LobbyRules::Merged(const DataMap& data, DataMap changes) const {
    // insert skips keys that are already there, so the changes win: {A:1, B:2} with a change of
    // {B:3} gives {A:1, B:3}. The check covers the merged whole, as many small updates could
    // otherwise pile up past the limit.
    changes.insert(data.begin(), data.end());
    CheckData(changes);
    return changes;
}

void LobbyRules::Enter(const std::string& playerId, Lobby& lobby, const DataMap& data) {
    Leave(playerId);
    lobby.players.push_back({playerId, data});
    players.at(playerId).lobbyId = lobby.id;
}

void LobbyRules::Leave(const std::string& playerId) {
    // Close does not clear lobbyId in the players, so it may name a room that is gone, and that
    // counts as being in none.
    const auto found = rooms.find(players.at(playerId).lobbyId);
    if (found == rooms.end()) return;
    Lobby& lobby = found->second.lobby;
    // No new host is chosen: the lobby ends for everyone when its host leaves.
    if (lobby.hostId == playerId) return Close(lobby.id);
    // One who was dropped for not polling is no longer there to leave.
    if (std::erase_if(lobby.players, [&](const LobbyMember& member) { return member.id == playerId; }) == 0) return;
    found->second.lastFetch.erase(playerId);
    Changed(lobby);
}

// The id is taken by value because callers pass the one inside the room, which this erases.
void LobbyRules::Close(std::string lobbyId) {
    lobbyIdByCode.erase(rooms.at(lobbyId).lobby.code);
    rooms.erase(lobbyId);
}

void LobbyRules::DropAbsentMembers(Room& room, Time time) {
    Lobby& lobby = room.lobby;
    const size_t dropped = std::erase_if(lobby.players, [&](const LobbyMember& member) {
        // The host is exempt, as their absence is judged by heartbeats. For the others, a silence
        // of exactly the limit is still allowed.
        if (member.id == lobby.hostId || time - room.lastFetch[member.id] <= limits.memberLapse) return false;
        room.lastFetch.erase(member.id);
        return true;
    });
    if (dropped > 0) Changed(lobby);
}

// fullAt holds the time at which a key's allowance is whole again. With a burst of 3 and a refill
// of 20 s, two uses at 0 s leave 40 s owed, which passes; a third makes it 60 s, and the next is
// refused until 20 s.
void LobbyRules::Allowances::Check(const std::string& key, Time now, const char* reason) const {
    const auto found = fullAt.find(key);
    const Time owed = found == fullAt.end() ? Time(0) : found->second - now;
    Require(owed <= (allowance.burst - 1) * allowance.refill, Refusal::ServiceFull, reason);
}

void LobbyRules::Allowances::Spend(const std::string& key, Time now) {
    Time& full = fullAt.try_emplace(key, now).first->second;
    // Counting from now when the old time has passed keeps idle time from being saved up: with 10
    // s stored and a refill of 20 s, a use at 50 s gives 70 s, not 30 s.
    full = std::max(full, now) + std::chrono::duration_cast<Time>(allowance.refill);
}

void LobbyRules::Allowances::Sweep(Time now) {
    // To Check and Spend, a time that has passed means the same as no entry, so forgetting it
    // changes nothing.
    std::erase_if(fullAt, [&](const auto& entry) { return entry.second <= now; });
}

// With 5000 stored, a clock at 5000 gives 5001 and a clock at 7200 gives 7200.
const Lobby& LobbyRules::Changed(Lobby& lobby) const {
    // Pollers take only what is newer, so two changes in one millisecond must still differ.
    lobby.lastUpdated = std::max<int64_t>(now().count(), lobby.lastUpdated + 1);
    return lobby;
}

}  // namespace holeshot
