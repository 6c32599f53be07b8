#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <iostream>
#include <mutex>
#include <numeric>
#include <thread>
#include <unistd.h>

#include "engine/base/lobby_json.h"
#include "engine/online/http.h"
#include "lobby_service/lobby_server.h"

namespace holeshot {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The whole of 127/8 is the loopback, so the flood can come from an address of its own.
constexpr const char* kFloodAddress = "127.0.0.2";

/// A blocking connection from the flood's address.
class FloodSocket {
public:
    explicit FloodSocket(uint16_t port) {
        sockaddr_in from{.sin_family = AF_INET}, to{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, kFloodAddress, &from.sin_addr);
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        const timeval patience{.tv_sec = 2};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        open = bind(descriptor, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
               connect(descriptor, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    FloodSocket(const FloodSocket&) = delete;
    ~FloodSocket() { close(descriptor); }

    bool Send(const std::string& bytes) {
        open = open && send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
        return open;
    }

    /// The status of the next answer, and its body; 0 when there is none.
    std::pair<int, std::string> Answer() {
        while (open && heard.find("\r\n\r\n") == std::string::npos) ReadMore();
        const size_t head = heard.find("\r\n\r\n");
        if (head == std::string::npos) return {0, ""};
        const size_t length = heard.find("Content-Length: ");
        const size_t bodyBytes = length < head ? std::stoul(heard.substr(length + 16)) : 0;
        while (open && heard.size() < head + 4 + bodyBytes) ReadMore();
        const int status = std::atoi(heard.substr(9, 3).c_str());
        std::string body = heard.substr(head + 4, bodyBytes);
        heard.erase(0, std::min(heard.size(), head + 4 + bodyBytes));
        return {status, body};
    }

    /// Whether the service has turned it away. Only a refusal ever comes on a connection that never finishes a
    /// request, so anything at all to read means that.
    bool Closed() {
        char byte;
        const ssize_t count = recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (count >= 0 || errno != EAGAIN) open = false;
        return !open;
    }

    bool open = false;

private:
    void ReadMore() {
        char bytes[4096];
        const ssize_t count = read(descriptor, bytes, sizeof bytes);
        if (count <= 0) open = false;
        if (count > 0) heard.append(bytes, count);
    }

    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    std::string heard;
};

std::string Request(const std::string& method, const std::string& path, const std::string& token = {},
                    const std::string& body = {}) {
    return fmt::format("{} {} HTTP/1.1\r\nHost: lobby\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                       method, path, token, body.size(), body);
}

/// Everything the flood was told, by status.
struct Tally {
    void Count(int status) {
        const std::scoped_lock hold(lock);
        ++statuses[status];
    }

    int Total() {
        const std::scoped_lock hold(lock);
        return std::accumulate(statuses.begin(), statuses.end(), 0,
                               [](int sum, const auto& entry) { return sum + entry.second; });
    }

    std::mutex lock;
    std::map<int, int> statuses;
};

/// Signs in again and again, and with what it gets guesses codes and makes lobbies, until `stop`.
void Pester(uint16_t port, std::stop_token stop, Tally& tally) {
    std::vector<std::string> tokens;
    for (int round = 0; !stop.stop_requested(); ++round) {
        FloodSocket socket(port);
        for (int ask = 0; socket.open && ask < 50 && !stop.stop_requested(); ++ask) {
            // Bounded, so that the flood is thousands of requests and not whatever the machine can take.
            std::this_thread::sleep_for(1ms);
            if (tokens.empty() || ask % 3 == 0) {
                socket.Send(Request("POST", "/v1/sign-in"));
                const auto [status, body] = socket.Answer();
                tally.Count(status);
                if (status == 200) tokens.push_back(FromJson<SignIn>(body).token);
                continue;
            }
            const std::string& token = tokens[ask % tokens.size()];
            if (ask % 3 == 1) {
                socket.Send(Request("POST", "/v1/join", token, ToJson(JoinRequest{fmt::format("{:06}", round)})));
            } else {
                socket.Send(Request("POST", "/v1/lobbies", token, ToJson(NewLobby{"Lobby", 8})));
            }
            tally.Count(socket.Answer().first);
        }
    }
}

/// Holds connections open that say nothing, or that trickle out a header line now and then.
void Linger(uint16_t port, std::stop_token stop, Tally& tally, bool trickle) {
    std::vector<std::unique_ptr<FloodSocket>> sockets;
    while (!stop.stop_requested()) {
        std::erase_if(sockets, [](const auto& socket) { return !socket->open; });
        while (sockets.size() < 40) {
            auto& socket = *sockets.emplace_back(std::make_unique<FloodSocket>(port));
            socket.Send(trickle ? "GET /v1/lobbies/X HTTP/1.1\r\n" : "");
        }
        for (auto& socket : sockets) {
            if (trickle) socket->Send("X-Slow: 1\r\n");
        }
        std::this_thread::sleep_for(200ms);
        for (auto& socket : sockets) {
            if (socket->Closed()) tally.Count(0);
        }
    }
}

TEST(FloodTest, AGameIsServedThroughAFloodFromAnotherAddress) {
    AllowManyConnections();
    const LobbyServer service{Address{}};
    const uint16_t port = service.GetAddress().port;

    Tally tally;
    std::vector<std::jthread> flood;
    for (int i = 0; i < 2; ++i) flood.emplace_back([&](std::stop_token stop) { Pester(port, stop, tally); });
    // The idle connections take every place the address has, so the pesterers get theirs first, however slow the
    // machine is to start them.
    for (const auto until = Clock::now() + 5s; tally.Total() < 40 && Clock::now() < until;) {
        std::this_thread::sleep_for(10ms);
    }
    flood.emplace_back([&](std::stop_token stop) { Linger(port, stop, tally, false); });
    flood.emplace_back([&](std::stop_token stop) { Linger(port, stop, tally, true); });
    std::this_thread::sleep_for(300ms);

    // The game's own client: two players, from the usual address, as fast as they are answered.
    std::vector<double> timesMs;
    int failures = 0;
    const auto ask = [&](const std::string& method, const std::string& path, const std::string& token,
                         const std::string& body = {}) {
        const auto start = Clock::now();
        HttpAnswer answer = SendHttp({method, service.Url() + path, token, body});
        timesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        failures += answer.status != 200;
        return answer.body;
    };
    const SignIn host = FromJson<SignIn>(ask("POST", "/v1/sign-in", ""));
    const Lobby made = FromJson<Lobby>(ask("POST", "/v1/lobbies", host.token, ToJson(NewLobby{"Lobby", 8})));
    const SignIn guest = FromJson<SignIn>(ask("POST", "/v1/sign-in", ""));
    ask("POST", "/v1/join", guest.token, ToJson(JoinRequest{made.code}));
    const std::string path = "/v1/lobbies/" + made.id;
    for (const auto until = Clock::now() + 3s; Clock::now() < until;) {
        for (const SignIn* player : {&host, &guest}) ask("GET", path, player->token);
        std::this_thread::sleep_for(5ms);
    }
    ask("POST", path + "/heartbeat", host.token);
    flood.clear();

    EXPECT_EQ(failures, 0);
    std::ranges::sort(timesMs);
    // How quickly they were answered is printed, not asserted: a test's timing follows the machine's load.
    const double p99 = timesMs[timesMs.size() * 99 / 100];
    // The flood did reach the service, and was turned away in each of its ways.
    EXPECT_GT(tally.statuses[429], 0) << "sign-ins, guesses and lobbies rationed";
    EXPECT_GT(tally.statuses[0], 0) << "connections beyond the address's share refused or timed out";
    RecordProperty("p99_ms", std::to_string(p99));
    std::cout << "p99 " << p99 << " ms over " << timesMs.size() << " requests; flood answers:";
    for (const auto& [status, count] : tally.statuses) std::cout << ' ' << status << '=' << count;
    std::cout << '\n';
}

}  // namespace
}  // namespace holeshot
