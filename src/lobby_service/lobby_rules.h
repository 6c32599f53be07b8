#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/lobby.h"

namespace holeshot {

/// A request that was turned down, and so changed nothing.
struct Refusal : std::runtime_error {
    /// Numbered as HTTP does.
    enum Kind {
        Invalid = 400,
        NotSignedIn = 401,
        Forbidden = 403,
        NotFound = 404,
        WrongMethod = 405,
        LobbyFull = 409,
        TooLarge = 413,
        ServiceFull = 429
    };

    Refusal(Kind kind, const char* reason) : std::runtime_error(reason), kind(kind) {}

    Kind kind;
};

/// So many at once, and one more each `refill` after that.
struct Allowance {
    int burst = 1;
    std::chrono::milliseconds refill{0};
};

struct LobbyLimits {
    size_t signIns = 50'000;
    size_t lobbies = 5'000;
    int players = 8;
    size_t dataEntries = 16;
    size_t keyBytes = 32;
    size_t valueBytes = 256;
    /// Three heartbeats' worth, so that one may go missing.
    std::chrono::seconds lobbyLapse{45};
    std::chrono::seconds signInLapse{600};
    /// A member who has not fetched the lobby for this long has gone; the host goes with the heartbeat.
    std::chrono::seconds memberLapse{10};
    /// A game signs in once a run, so a household of a few never comes near it.
    Allowance signInsPerAddress{20, std::chrono::seconds(30)};
    /// Kept alive, sign-ins would pile up; each can hold a lobby.
    int signInsHeldPerAddress = 40;
    /// Only joins with a code that no lobby has, so that guessing is slow and a player who mistypes is not.
    Allowance failedJoinsPerAddress{10, std::chrono::seconds(60)};
    Allowance failedJoinsPerPlayer{10, std::chrono::seconds(60)};
    Allowance createsPerPlayer{10, std::chrono::seconds(10)};
};

/// Who is signed in, which lobbies there are, and who may do what to them. It knows nothing of HTTP or JSON.
/// `caller` is a player id from Identify. A player is in one lobby at a time. Refusals are thrown.
class LobbyRules {
public:
    using Time = std::chrono::milliseconds;
    /// Must never run backwards.
    using TimeSource = std::function<Time()>;

    static Time SteadyTime();

    explicit LobbyRules(LobbyLimits limits = {}, TimeSource now = SteadyTime) : limits(limits), now(std::move(now)) {}

    /// A player whose token still holds stays who they are, and so keeps their seat. `address` is where the request
    /// came from, in any form that tells one household from another.
    SignIn SignInAnonymously(const std::string& heldToken = {}, const std::string& address = {});
    /// The id of the player who holds that token, whose sign-in it keeps alive.
    std::string Identify(const std::string& token);

    const Lobby& Create(const std::string& caller, const NewLobby& request);
    const Lobby& Join(const std::string& caller, std::string code, const DataMap& playerData,
                      const std::string& address = {});
    const Lobby& Fetch(const std::string& caller, const std::string& lobbyId);
    /// Updates replace the keys that they name and leave the others.
    const Lobby& UpdatePlayer(const std::string& caller, const std::string& lobbyId, const std::string& playerId,
                              const DataMap& changes);
    const Lobby& UpdateLobby(const std::string& caller, const std::string& lobbyId, const DataMap& changes);
    void Heartbeat(const std::string& caller, const std::string& lobbyId);
    void Delete(const std::string& caller, const std::string& lobbyId);

    /// Forgets the lobbies and sign-ins that have lapsed. Call it about once a second.
    void Sweep();

private:
    struct Player {
        Time lastSeen;
        std::string address;
        /// The last lobby entered, which may have ended since.
        std::string lobbyId;
    };

    struct Room {
        Lobby lobby;
        Time lastHeartbeat;
        /// By player id.
        std::unordered_map<std::string, Time> lastFetch;
    };

    /// An allowance for each of many keys. Only the keys that have spent some are held.
    class Allowances {
    public:
        explicit Allowances(Allowance allowance) : allowance(allowance) {}

        /// Refuses with 429 when `key` has nothing left.
        void Check(const std::string& key, Time now, const char* reason) const;
        void Spend(const std::string& key, Time now);
        void Sweep(Time now);

    private:
        Allowance allowance;
        /// When each key will have all of its allowance again.
        std::unordered_map<std::string, Time> fullAt;
    };

    Room& AsMember(const std::string& caller, const std::string& lobbyId);
    Room& AsHost(const std::string& caller, const std::string& lobbyId);
    void CheckData(const DataMap& data) const;
    void CheckPlayerData(const std::string& caller, const DataMap& data) const;
    DataMap Merged(const DataMap& data, DataMap changes) const;
    void Enter(const std::string& playerId, Lobby& lobby, const DataMap& data);
    void Leave(const std::string& playerId);
    void Close(std::string lobbyId);
    void DropAbsentMembers(Room& room, Time time);
    const Lobby& Changed(Lobby& lobby) const;

    LobbyLimits limits;
    TimeSource now;
    std::unordered_map<std::string, Player> players;
    std::unordered_map<std::string, std::string> playerIdByToken;
    std::unordered_map<std::string, Room> rooms;
    std::unordered_map<std::string, std::string> lobbyIdByCode;
    std::unordered_map<std::string, int> signInsHeldByAddress;
    Allowances signInsByAddress{limits.signInsPerAddress};
    Allowances failedJoinsByAddress{limits.failedJoinsPerAddress};
    Allowances failedJoinsByPlayer{limits.failedJoinsPerPlayer};
    Allowances createsByPlayer{limits.createsPerPlayer};
};

}  // namespace holeshot
