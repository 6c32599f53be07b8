// How many polls a second the lobby service answers on one core, with 64 players each polling on a connection of
// their own as fast as the answers come, in full lobbies like the game's. Fails on any error.

#include <atomic>
#include <csignal>
#include <event2/buffer.h>
#include <event2/event.h>
#include <event2/http.h>
#include <fmt/core.h>
#include <sched.h>
#include <thread>

#include "engine/base/lobby_json.h"
#include "lobby_service/lobby_server.h"
#include "measure.h"

namespace holeshot {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Starts the service on one core and its players on the others, seats the players over HTTP, then
// has four threads poll at once and adds up their times and errors. Each Load owns one event loop
// and 16 players, and an answer's handler sends that player's next poll. The main thread runs
// those loops while the lobbies fill, and the polling threads take them over only afterwards, one
// loop each, so the loops need no locks.
constexpr int kSeats = 8;
constexpr int kConnections = 64;
constexpr int kLoadThreads = 4;
constexpr auto kWarmUp = 1s;
constexpr auto kMeasured = 5s;

/// Keeps the calling thread, and the threads that it starts from now on, to those cores.
void KeepTo(int first, int last) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    for (int core = first; core <= last; ++core) CPU_SET(core, &cores);
    sched_setaffinity(0, sizeof cores, &cores);
}

// An empty string stands for failure: a null request, which libevent passes when it got no answer,
// or a status other than 200. Reading drains the buffer, so a second call on the same request
// would give an empty body too.
std::string Body(evhttp_request* request) {
    if (!request || evhttp_request_get_response_code(request) != HTTP_OK) return {};
    evbuffer* buffer = evhttp_request_get_input_buffer(request);
    std::string body(evbuffer_get_length(buffer), ' ');
    evbuffer_remove(buffer, body.data(), body.size());
    return body;
}

/// One player: a connection from an address of its own, as from a household of one.
struct Player {
    evhttp_connection* connection = nullptr;
    std::string authorization;
    std::string path;
    // The JSON of the full lobby, which a measured poll's body has to match byte for byte.
    std::string expected;
    Clock::time_point sent;
};

/// Runs its players' requests on one event loop.
class Load {
public:
    Load(const Address& service, int first, int count) {
        for (int index = first; index < first + count; ++index) {
            Player& player = players.emplace_back();
            player.connection = evhttp_connection_base_new(base, nullptr, service.host.c_str(), service.port);
            evhttp_connection_set_local_address(player.connection,
                                                fmt::format("127.0.{}.{}", 1 + index / 200, 1 + index % 200).c_str());
            // In seconds. A poll that runs out of time reaches its handler as a failed request, so
            // the loop doesn't wait on it forever.
            evhttp_connection_set_timeout(player.connection, 5);
        }
    }
    // Pending handlers hold `this` and references to the players, and a second owner would free
    // the base and the connections twice. Declaring this also rules out copying.
    Load(Load&&) = delete;

    ~Load() {
        // The connections are registered with the base, so they go before it.
        for (Player& player : players) evhttp_connection_free(player.connection);
        event_base_free(base);
    }

    /// Waits for the answer.
    std::string Ask(Player& player, evhttp_cmd_type method, const std::string& path, const std::string& body = {}) {
        // The handler writes to these locals by reference, so the loop below must not return
        // before it has run.
        std::string answer;
        bool done = false;
        Send(player, method, path, body, [&](evhttp_request* request) {
            answer = Body(request);
            done = true;
        });
        while (!done) event_base_loop(base, EVLOOP_ONCE);
        if (answer.empty()) throw std::runtime_error("no good answer to " + path);
        return answer;
    }

    /// Polls back to back until `stop`, timing those answered between `from` and `until`.
    void Poll(Clock::time_point from, Clock::time_point until) {
        for (Player& player : players) PollAgain(player, from, until);
        while (running > 0) event_base_loop(base, EVLOOP_ONCE);
    }

    std::vector<Player> players;
    std::vector<double> timesMs;
    int errors = 0;

private:
    using Handler = std::function<void(evhttp_request*)>;

    static void Answered(evhttp_request* request, void* context) {
        // Takes back the handler that Send allocated, so it is freed once it has run, even if it
        // throws.
        const std::unique_ptr<Handler> handler(static_cast<Handler*>(context));
        (*handler)(request);
    }

    void Send(Player& player, evhttp_cmd_type method, const std::string& path, const std::string& body, Handler then) {
        evhttp_request* request = evhttp_request_new(Answered, new Handler(std::move(then)));
        if (!player.authorization.empty()) {
            evhttp_add_header(evhttp_request_get_output_headers(request), "Authorization",
                              player.authorization.c_str());
        }
        // The bytes are copied into the request, so `body` need not outlive this call.
        evbuffer_add(evhttp_request_get_output_buffer(request), body.data(), body.size());
        if (evhttp_make_request(player.connection, request, method, path.c_str()) != 0) {
            throw std::runtime_error("cannot connect; is the limit on open files too low?");
        }
    }

    void PollAgain(Player& player, Clock::time_point from, Clock::time_point until) {
        ++running;
        player.sent = Clock::now();
        Send(player, EVHTTP_REQ_GET, player.path, {}, [this, &player, from, until](evhttp_request* request) {
            // The count drops here and rises again in PollAgain within the same callback, so Poll
            // sees zero only when no player has a request left out.
            --running;
            const auto now = Clock::now();
            // A poll counts only if it lies wholly inside the window. With one second of warm-up
            // and five measured, one sent at 0.99 s is left out, and so is one answered at 6.01 s.
            if (player.sent >= from && now <= until) {
                timesMs.push_back(std::chrono::duration<double, std::milli>(now - player.sent).count());
                errors += Body(request) != player.expected;
            }
            // After `until` nothing new is sent, which is what lets Poll's loop run dry and
            // return.
            if (now < until) PollAgain(player, from, until);
        });
    }

    event_base* base = event_base_new();
    int running = 0;
};

/// Signs everyone in and seats them in lobbies of eight, one request after another.
void Fill(std::vector<std::unique_ptr<Load>>& loads) {
    std::vector<Player*> everyone;
    for (auto& load : loads) {
        for (Player& player : load->players) everyone.push_back(&player);
    }
    // `everyone` lists the loads in order with equal shares, so index * 4 / 64 finds the owner: 15
    // gives load 0, 16 gives load 1 and 63 gives load 3. A request must run on the loop that its
    // connection belongs to.
    const auto loadOf = [&](size_t index) -> Load& { return *loads[index * kLoadThreads / everyone.size()]; };
    // Kept between turns, as the seven who join need the code of the lobby that the host before
    // them created.
    Lobby lobby;
    for (size_t index = 0; index < everyone.size(); ++index) {
        Player& player = *everyone[index];
        Load& load = loadOf(index);
        const auto signIn = FromJson<SignIn>(load.Ask(player, EVHTTP_REQ_POST, "/v1/sign-in"));
        player.authorization = "Bearer " + signIn.token;
        const DataMap data{{"Id", {signIn.playerId}},
                           {"Gamertag", {index % kSeats == 0 ? "HostPlayer" : "JoinPlayer"}},
                           {"IsReady", {"False"}}};
        const NewLobby wanted{"Lobby", kSeats, false, {{"MapIndex", {"0"}}}, data};
        lobby = FromJson<Lobby>(
            index % kSeats == 0 ? load.Ask(player, EVHTTP_REQ_POST, "/v1/lobbies", ToJson(wanted))
                                : load.Ask(player, EVHTTP_REQ_POST, "/v1/join", ToJson(JoinRequest{lobby.code, data})));
        player.path = "/v1/lobbies/" + lobby.id;
        // Only the eighth player's answer shows the lobby with everyone in it, so it becomes what
        // all eight expect: at index 7, seats 0 to 7 reach back to players 7 to 0. The number of
        // connections must be a multiple of the seats, or the last few would expect an empty body.
        if (index % kSeats == kSeats - 1) {
            for (size_t seat = 0; seat < kSeats; ++seat) everyone[index - seat]->expected = ToJson(lobby);
        }
    }
}

}  // namespace
}  // namespace holeshot

int main() try {
    using namespace holeshot;
    // Writing to a connection that the other side has closed would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
    AllowManyConnections();
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    if (cores < 2) throw std::runtime_error("this needs two cores: one for the service and one for its players");

    // Threads inherit the cores of the thread that starts them, so the service must be made
    // between these two calls.
    KeepTo(0, 0);
    const LobbyServer server{Address{}};
    KeepTo(1, cores - 1);

    std::vector<std::unique_ptr<Load>> loads;
    for (int i = 0; i < kLoadThreads; ++i) {
        constexpr int kEach = kConnections / kLoadThreads;
        loads.push_back(std::make_unique<Load>(server.GetAddress(), i * kEach, kEach));
    }
    Fill(loads);

    const auto from = Clock::now() + kWarmUp;
    const auto until = from + kMeasured;
    {
        // Leaving this block joins the threads, so the times and errors below are read when nobody
        // writes to them any more.
        std::vector<std::jthread> threads;
        for (auto& load : loads) threads.emplace_back([&load, from, until] { load->Poll(from, until); });
    }

    std::vector<double> times;
    int errors = 0;
    for (const auto& load : loads) {
        times.insert(times.end(), load->timesMs.begin(), load->timesMs.end());
        errors += load->errors;
    }
    const double seconds = std::chrono::duration<double>(kMeasured).count();
    fmt::print("lobby: connections {} polls_per_s {:.0f} median_ms {:.2f} p99_ms {:.2f} errors {}\n", kConnections,
               static_cast<double>(times.size()) / seconds, bench::Percentile(times, 50), bench::Percentile(times, 99),
               errors);
    return errors == 0 && !times.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "lobby: {}\n", error.what());
    return 1;
}
