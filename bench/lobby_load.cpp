// Fills the lobby service with full lobbies and has every player poll once a second on a connection of their own,
// as games do. Fails on any error, or when the slowest hundredth of the requests is over budget.

#include <algorithm>
#include <csignal>
#include <event2/buffer.h>
#include <event2/event.h>
#include <event2/http.h>
#include <fmt/core.h>

#include "engine/base/lobby_json.h"
#include "lobby_service/lobby_server.h"

namespace holeshot {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runs every player on one event loop in the main thread: Fill seats them with requests that each
// wait for their answer, then Poll sends on a fixed timetable whether or not earlier answers have
// come. Handlers record each time and compare each body with the one stored while filling, so Fill
// must finish before Poll begins. The exit code is 0 only with no errors and a 99th percentile
// under the budget.
constexpr int kLobbies = 1000;
constexpr int kSeats = 8;
constexpr int kPlayers = kLobbies * kSeats;
constexpr int kSeconds = 15;
constexpr int kHeartbeatSeconds = 15;
constexpr double kBudgetMs = 20;

/// The usual timer is coarser than the times being measured.
event_base* NewPreciseBase() {
    const std::unique_ptr<event_config, void (*)(event_config*)> config(event_config_new(), event_config_free);
    event_config_set_flag(config.get(), EVENT_BASE_FLAG_PRECISE_TIMER);
    return event_base_new_with_config(config.get());
}

class Load {
public:
    explicit Load(const Address& address) {
        for (Player& player : players) {
            player.connection = evhttp_connection_base_new(base, nullptr, address.host.c_str(), address.port);
            // In seconds. A request that runs out of time still reaches its handler, so Settle's
            // count comes back to zero.
            evhttp_connection_set_timeout(player.connection, 5);
        }
    }

    ~Load() {
        for (Player& player : players) evhttp_connection_free(player.connection);
        event_base_free(base);
    }

    /// Signs everyone in and seats them, one request after another.
    void Fill() {
        Lobby lobby;
        for (int index = 0; index < kPlayers; ++index) {
            Player& player = players[index];
            const auto signIn = FromJson<SignIn>(Ask(player, "/v1/sign-in"));
            player.authorization = "Bearer " + signIn.token;
            const DataMap data{{"Id", {signIn.playerId}}, {"Gamertag", {"JoinPlayer"}}, {"IsReady", {"False"}}};
            const NewLobby wanted{"Lobby", kSeats, false, {{"MapIndex", {"0"}}}, data};
            lobby =
                FromJson<Lobby>(index % kSeats == 0 ? Ask(player, "/v1/lobbies", ToJson(wanted))
                                                    : Ask(player, "/v1/join", ToJson(JoinRequest{lobby.code, data})));
            player.path = "/v1/lobbies/" + lobby.id;
            // The last to join gets the lobby with all eight in it, and that JSON is what each of
            // them should see from then on, so nothing may change the lobby while it is polled.
            if (index % kSeats == kSeats - 1) {
                for (int seat = 0; seat < kSeats; ++seat) players[index - seat].expected = ToJson(lobby);
            }
        }
    }

    /// Each request is timed from when it was due, so falling behind counts against the service.
    void Poll() {
        const auto start = Clock::now();
        for (int turn = 0; turn < kPlayers * kSeconds; ++turn) {
            // Turns are 125 microseconds apart, so turn 4 is due at 0.5 ms and turn 8000 brings
            // player 0 round again after one second. Working from the start, not from the last
            // turn, keeps delays from adding up.
            const auto due = start + Clock::duration(1s) * turn / kPlayers;
            RunUntil(due);
            const int index = turn % kPlayers;
            Player& player = players[index];
            Measure(player, EVHTTP_REQ_GET, player.path, player.expected, due);
            // Only the first player of each lobby sends heartbeats, and the lobbies are spread
            // over the seconds: lobby 0 in second 0, lobby 1 in second 14, lobby 2 in second 13.
            // Over a run of 15 seconds each lobby sends one.
            if (index % kSeats == 0 && (index / kSeats + turn / kPlayers) % kHeartbeatSeconds == 0) {
                Measure(player, EVHTTP_REQ_POST, player.path + "/heartbeat", "{}", due);
            }
        }
        // The last answers are still on their way, and their times and errors belong in the
        // result.
        Settle();
    }

    double Percentile(double share) {
        // Sorts in place, so the order of arrival is lost, and needs at least one sample. A full
        // run has 120,000 polls and 1,000 heartbeats, so a share of 0.99 picks index 119,789.
        std::ranges::sort(timesMs);
        return timesMs[static_cast<size_t>(share * static_cast<double>(timesMs.size() - 1))];
    }

    std::vector<double> timesMs;
    int errors = 0;

private:
    struct Player {
        evhttp_connection* connection = nullptr;
        std::string authorization;
        std::string path;
        std::string expected;
    };

    /// Gets the body of a good answer, and an empty one otherwise.
    using Handler = std::function<void(const std::string&)>;

    static void Answered(evhttp_request* request, void* context) {
        // Owns the handler from here on, and frees it after its one call.
        const std::unique_ptr<Handler> handler(static_cast<Handler*>(context));
        std::string body;
        if (request && evhttp_request_get_response_code(request) == HTTP_OK) {
            evbuffer* buffer = evhttp_request_get_input_buffer(request);
            body.resize(evbuffer_get_length(buffer));
            evbuffer_remove(buffer, body.data(), body.size());
        }
        (*handler)(body);
    }

    void Send(Player& player, evhttp_cmd_type method, const std::string& path, const std::string& body, Handler then) {
        // Counted before sending and taken off before `then` runs, so each request is matched by
        // one answer, good or bad, and Settle can rely on the count.
        ++inFlight;
        evhttp_request* request = evhttp_request_new(Answered, new Handler([this, then](const std::string& answer) {
                                                         --inFlight;
                                                         then(answer);
                                                     }));
        evhttp_add_header(evhttp_request_get_output_headers(request), "Authorization", player.authorization.c_str());
        evbuffer_add(evhttp_request_get_output_buffer(request), body.data(), body.size());
        if (evhttp_make_request(player.connection, request, method, path.c_str()) != 0) {
            throw std::runtime_error("cannot connect; is the limit on open files too low?");
        }
    }

    std::string Ask(Player& player, const std::string& path, const std::string& body = {}) {
        std::string result;
        // `result` is written by reference, and Settle keeps this frame alive until then. While
        // filling nothing else is in flight, so it waits for this one answer only.
        Send(player, EVHTTP_REQ_POST, path, body, [&](const std::string& answer) { result = answer; });
        Settle();
        if (result.empty()) throw std::runtime_error("no good answer to " + path);
        return result;
    }

    void Measure(Player& player, evhttp_cmd_type method, const std::string& path, std::string_view expected,
                 Clock::time_point due) {
        // `expected` is a view, so its text must stay put until the answer comes: it is either a
        // literal or a player's own string, which no longer changes once polling starts.
        Send(player, method, path, {}, [this, expected, due](const std::string& answer) {
            // A request due at 10.000 s, sent at 10.003 s and answered at 10.004 s counts as 4 ms,
            // not 1.
            timesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
            // A failed request arrives as an empty body, which matches neither a lobby nor "{}",
            // so it counts as an error.
            errors += answer != expected;
        });
    }

    void RunUntil(Clock::time_point time) {
        // Rounded up so that the loop doesn't stop before the turn is due. Only microseconds are
        // filled in, so the wait must stay under a second, as it does with turns this close.
        const timeval left{.tv_usec = std::chrono::ceil<std::chrono::microseconds>(time - Clock::now()).count()};
        if (left.tv_usec <= 0) return;
        // Sets a timer that ends the dispatch below, which handles answers in the meantime.
        event_base_loopexit(base, &left);
        event_base_dispatch(base);
    }

    void Settle() {
        while (inFlight > 0) event_base_loop(base, EVLOOP_ONCE);
    }

    event_base* base = NewPreciseBase();
    // Sized once and never grown, since pending handlers hold views into these players' strings.
    std::vector<Player> players{kPlayers};
    int inFlight = 0;
};

}  // namespace
}  // namespace holeshot

int main() try {
    using namespace holeshot;
    std::signal(SIGPIPE, SIG_IGN);
    AllowManyConnections();
    // Made before the load, so it is destroyed after it and outlives the players' connections.
    const LobbyServer server{Address{}};
    Load load(server.GetAddress());
    load.Fill();
    load.Poll();

    const double p99 = load.Percentile(0.99);
    fmt::print("lobbies {} players {} requests {} errors {} median_ms {:.2f} p99_ms {:.2f}\n", kLobbies, kPlayers,
               load.timesMs.size(), load.errors, load.Percentile(0.5), p99);
    return load.errors == 0 && p99 < kBudgetMs ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "lobby_load: {}\n", error.what());
    return 1;
}
