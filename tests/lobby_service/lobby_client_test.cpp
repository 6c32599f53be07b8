/*
 * Runs LobbyClient against a LobbyServer over real loopback connections, with the fixture holding
 * one of each. Where one side must misbehave, a raw Socket takes its place: as a service that is
 * silent or answers nonsense, or as a client that sends broken HTTP. Client calls are
 * asynchronous, and a test passes them to Finish to get their result. A client must be pointed at
 * a URL before it is used.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

#include "engine/base/lobby_json.h"
#include "lobby_service/lobby_server.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/mutate.h"

namespace holeshot {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// A bare TCP socket on loopback, for saying what neither side would.
class Socket {
public:
    // Owns the descriptor from here on and closes it in the destructor.
    explicit Socket(int descriptor = socket(AF_INET, SOCK_STREAM, 0)) : descriptor(descriptor) {}
    // A copy would close the same descriptor twice. Accept can still return a Socket by value, as
    // the result is built in place.
    Socket(const Socket&) = delete;
    ~Socket() { close(descriptor); }

    /// Gives its URL.
    std::string Listen() {
        // The port in place starts at zero, which lets the system choose a free one; getsockname
        // writes the choice back for the URL.
        socklen_t size = sizeof place;
        EXPECT_EQ(bind(descriptor, Place(), size) | listen(descriptor, 8) | getsockname(descriptor, Place(), &size), 0);
        return "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port));
    }
    // If nobody connects within ten seconds the result wraps -1, so a test fails instead of
    // hanging.
    Socket Accept() { return Socket(IsReadable() ? accept(descriptor, nullptr, nullptr) : -1); }
    void Connect(uint16_t port) {
        place.sin_port = htons(port);
        EXPECT_EQ(connect(descriptor, Place(), sizeof place), 0);
    }

    /// Sends, says that it has no more, and reads until the other side hangs up.
    std::string Exchange(const std::string& bytes) {
        // MSG_NOSIGNAL matters because the other side may already have hung up, and the signal
        // raised by default would end the whole test program.
        send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Tells the other side that no more is coming. For an HTTP answer without a length, this
        // is what marks the end of the body.
        shutdown(descriptor, SHUT_WR);
        std::string heard;
        char buffer[4096];
        // Stops at end of stream, on an error, or after ten seconds without a byte, keeping what
        // was heard so far.
        for (ssize_t count; IsReadable() && (count = read(descriptor, buffer, sizeof buffer)) > 0;) {
            heard.append(buffer, count);
        }
        return heard;
    }

private:
    sockaddr* Place() { return reinterpret_cast<sockaddr*>(&place); }
    bool IsReadable() const {
        pollfd wait{descriptor, POLLIN};
        return poll(&wait, 1, 10'000) == 1;
    }

    int descriptor;
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

class LobbyClientTest : public EngineTest {
protected:
    void PointAt(LobbyClient& who, const std::string& url) {
        who.locate = [url] { return url; };
        Finish(who.Initialize());
    }
    void SignInTo(LobbyClient& who) {
        // The trailing slash is deliberate input: requests must reach the right path with it, and
        // other tests give the URL without one.
        PointAt(who, server->Url() + "/");
        Finish(who.SignInAnonymously());
        ASSERT_TRUE(who.IsSignedIn());
    }

    // Optional so that a test can take the service down and start a fresh one.
    std::optional<LobbyServer> server{Address{}};
    LobbyClient& client = engine.lobbyService;
};

TEST_F(LobbyClientTest, EveryRequestReachesTheServiceWhateverTheProxySettings) {
    const LogCapture log;
    // Points the proxy at a port where no proxy is expected, and clears the exemptions that could
    // spare loopback. A client that obeyed these settings would fail to sign in.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    LobbyClient guest(engine.network);
    SignInTo(client);
    SignInTo(guest);

    const Lobby made = Finish(client.CreateLobby({"Lobby", 8})).lobby.value();
    EXPECT_EQ(made.hostId, client.PlayerId());
    // The lobby exists but the guest is not in it yet, hence 403; after the deletion the same
    // fetch gives 404.
    EXPECT_THAT(Finish(guest.FetchLobby(made.id)).failure, HasSubstr("403 (only members"));
    EXPECT_TRUE(Finish(guest.JoinLobbyByCode(made.code, {})).lobby);
    EXPECT_TRUE(Finish(guest.UpdatePlayer(made.id, guest.PlayerId(), {{"IsReady", {"True"}}})).lobby);
    EXPECT_TRUE(Finish(client.UpdateLobby(made.id, {{"MapIndex", {"2"}}})).lobby);

    const Lobby seen = Finish(guest.FetchLobby(made.id)).lobby.value();
    EXPECT_EQ(seen.data.at("MapIndex").value, "2");
    EXPECT_EQ(seen.players.at(1).data.at("IsReady").value, "True");

    EXPECT_TRUE(Finish(client.SendHeartbeat(made.id)));
    EXPECT_FALSE(Finish(guest.DeleteLobby(made.id)));
    EXPECT_TRUE(Finish(client.DeleteLobby(made.id)));
    EXPECT_THAT(Finish(guest.FetchLobby(made.id)).failure, HasSubstr("404"));
    EXPECT_THAT(log.lines, testing::IsEmpty()) << "a line here could hold a token";
}

TEST_F(LobbyClientTest, AServiceThatIsDownFailsAndOneThatForgotSignsOut) {
    // The fixture's server still holds this address, so a second one must report the clash by
    // throwing.
    EXPECT_THROW(LobbyServer{server->GetAddress()}, std::runtime_error);
    SignInTo(client);
    int signOuts = 0;
    client.signedOut.Listen([&] { ++signOuts; });

    server.reset();
    EXPECT_FALSE(Finish(client.CreateLobby({"Lobby", 8})).lobby);
    // A failed connection says nothing about the token, so the client keeps its sign-in.
    EXPECT_TRUE(client.IsSignedIn());

    server.emplace(Address{});
    // The new server may be on another port, so the client has to be pointed at it again. It knows
    // none of the old tokens and answers 401, which does sign the client out, once.
    PointAt(client, server->Url());
    EXPECT_THAT(Finish(client.CreateLobby({"Lobby", 8})).failure, HasSubstr("401"));
    EXPECT_FALSE(client.IsSignedIn());
    EXPECT_EQ(signOuts, 1);
}

TEST_F(LobbyClientTest, ASilentServiceTimesOutWithoutHoldingUpTheCaller) {
    Socket silent;
    // Nothing ever accepts here. The system completes the connection from the listen queue, so the
    // client connects, sends and waits for an answer that never comes.
    PointAt(client, silent.Listen());
    client.timeout = 300ms;
    const auto fetching = client.FetchLobby("A");
    // Must return while the fetch is still waiting, or the game would stall with it.
    engine.network.Deliver();
    EXPECT_TRUE(fetching.IsRunning());
    EXPECT_THAT(Finish(fetching).failure, HasSubstr("Timeout"));
}

TEST_F(LobbyClientTest, MalformedAnswersAreFailures) {
    Socket impostor;
    PointAt(client, impostor.Listen());
    // The returned thread joins when destroyed, so the caller must hold it until the client has
    // finished; dropping it at once would wait for a connection not yet made. The body is copied
    // because the thread uses it later.
    const auto answerWith = [&](const std::string& body) {
        return std::jthread(
            [&impostor, body] { impostor.Accept().Exchange("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body); });
    };
    const auto fetches = [&](const std::string& body) {
        const auto answering = answerWith(body);
        return Finish(client.FetchLobby("A")).lobby.has_value();
    };

    const std::string sound = ToJson(Lobby{.id = "A", .code = "B", .hostId = "C"});
    // The control: this answer is accepted, so the refusals below are due to the bodies and not to
    // the makeshift server.
    EXPECT_TRUE(fetches(sound));
    // The long body is a sound lobby followed by spaces, so only its size is at fault. The last
    // parses well, but its id would lead to another path if put in a request.
    for (const std::string& body :
         {std::string(), std::string("<html>"), std::string("[]"), std::string(R"({"id":7})"), sound.substr(0, 30),
          sound + std::string(600'000, ' '), ToJson(Lobby{.id = "../sign-in", .code = "B", .hostId = "C"})}) {
        EXPECT_FALSE(fetches(body)) << body.substr(0, 80);
    }

    // A line break in the token would add a header of the sender's choosing to later requests, so
    // the sign-in must not be taken.
    const auto answering = answerWith(ToJson(SignIn{"A", "token\r\nX-Smuggled: yes"}));
    Finish(client.SignInAnonymously());
    EXPECT_FALSE(client.IsSignedIn());
}

TEST_F(LobbyClientTest, TheServiceOutlivesMutatedAndOversizedHttp) {
    const auto exchange = [&](const std::string& bytes) {
        Socket socket;
        socket.Connect(server->GetAddress().port);
        return socket.Exchange(bytes);
    };
    SignInTo(client);
    const Lobby made = Finish(client.CreateLobby({"Lobby", 8})).lobby.value();
    const std::string head = "PATCH /v1/lobbies/" + made.id + " HTTP/1.1\r\nAuthorization: Bearer GUESS\r\n";

    // No body follows, so the answer has to come from the declared length alone.
    EXPECT_THAT(exchange(head + "Content-Length: 99999999\r\n\r\n"), HasSubstr(" 413 "));
    EXPECT_THAT(exchange(head + "X: " + std::string(5000, 'x') + "\r\n\r\n"), HasSubstr(" 400 "));

    // The same eleven-byte body twice, once with a length and once in chunks, where the size is
    // written in hexadecimal: b is 11.
    const std::string originals[] = {head + "Content-Length: 11\r\n\r\n{\"data\":{}}",
                                     head + "Transfer-Encoding: chunked\r\n\r\nb\r\n{\"data\":{}}\r\n0\r\n\r\n"};
    Random random(10);
    for (int round = 0; round < 500; ++round) {
        // The token is made up, so no mutation may earn a 200. An empty reply is acceptable.
        ASSERT_THAT(exchange(Mutate(random.Pick(originals), random)), testing::Not(HasSubstr(" 200 ")));
    }
    // Shows both that the server still answers and that none of the mutated updates reached the
    // lobby.
    EXPECT_EQ(Finish(client.FetchLobby(made.id)).lobby, made);
}

}  // namespace
}  // namespace holeshot
