/*
 * Runs the lobby service's HTTP front end on one libevent loop in a thread of its own. Accept
 * counts a client in and makes its Connection, whose Read cuts requests off the input through
 * TakeRequest and ReadHead, passes each to the API and queues the answer; Drained then either
 * closes the connection or reads on. Once the thread runs, the rules and the connections are
 * touched only from its callbacks until the destructor has joined it, which is why nothing here
 * takes a lock.
 */
#include "lobby_service/lobby_server.h"

#include <algorithm>
#include <arpa/inet.h>
#include <charconv>
#include <csignal>
#include <cstring>
#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <event2/listener.h>
#include <event2/thread.h>
#include <mutex>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <utility>

#include "engine/base/log.h"
#include "lobby_service/lobby_api.h"

namespace holeshot {
namespace {

// Covers the request line and the fields, without the blank line that ends them.
constexpr size_t kMaxHeaderBytes = 4 * 1024;
/// Bodies somewhat too large still get through, to be refused with a reason in JSON.
constexpr size_t kMaxBodyBytes = 2 * kMaxRequestBytes;
/// An answer that the client does not take stops its reading beyond this.
constexpr size_t kMaxUnsentBytes = 256 * 1024;
/// Between requests on a connection that is kept open.
constexpr timeval kIdleTimeout{.tv_sec = 30};
/// From a request's first byte to its last, however slowly they come.
constexpr timeval kRequestTimeout{.tv_sec = 5};
/// A household of a few games, each with a connection or two, stays far below it.
constexpr int kConnectionsPerAddress = 32;
/// Descriptors kept back from connections, for everything else that the process opens.
constexpr rlim_t kSpareDescriptors = 64;
constexpr timeval kSweepInterval{.tv_sec = 1};
constexpr timeval kAcceptPause{.tv_usec = 100'000};

// A libevent object with its free function. A function pointer as deleter has no default, so even
// an empty one must name it, as the listener does; a later reset keeps it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Serves both ErrorPage and the API's answers. A status without a case here keeps its number but
// goes out with the phrase of a 500, so a new status needs its own case.
std::string_view ReasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 409: return "Conflict";
        case 411: return "Length Required";
        case 413: return "Content Too Large";
        case 429: return "Too Many Requests";
        case 503: return "Service Unavailable";
        default: return "Internal Server Error";
    }
}

/// The plain page for what never reached the API.
std::string ErrorPage(int status) {
    const std::string_view reason = ReasonPhrase(status);
    // The length counts the newline after the reason: "Bad Request" is 11 bytes, so a 400
    // announces 12.
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: text/plain\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}\n", status,
        reason, reason.size() + 1, reason);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// The result points into `text`, so it lasts no longer than the bytes behind that.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

/// What a request's head says; `status` is set when it cannot be taken.
struct Head {
    ApiRequest request;
    size_t bodyBytes = 0;
    bool keepAlive = true;
    bool expectsContinue = false;
    int status = 0;
};

// `text` ends just before the blank line, so its last field has no line break of its own. Parsing
// stops at the first fault, and the caller must look at `status` before it uses anything else.
Head ReadHead(std::string_view text) {
    Head head;
    const auto fail = [&](int status) {
        head.status = status;
        return head;
    };
    const size_t lineEnd = text.find("\r\n");
    const std::string_view line = text.substr(0, lineEnd);
    // In "GET /lobbies HTTP/1.1" the spaces are at 3 and 12, so the target is the 8 characters
    // from 4. A single space means that a part is missing.
    const size_t first = line.find(' '), last = line.rfind(' ');
    if (first == std::string_view::npos || first == last) return fail(400);
    const std::string_view version = line.substr(last + 1), target = line.substr(first + 1, last - first - 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return fail(400);
    if (!target.starts_with('/')) return fail(400);
    head.request.method = line.substr(0, first);
    head.request.path = target;
    // Version 1.1 stays open unless told otherwise and 1.0 closes; a Connection field further down
    // may reverse either.
    head.keepAlive = version == "HTTP/1.1";

    bool sawLength = false;
    for (size_t start = lineEnd + 2; start < text.size();) {
        const size_t end = std::min(text.find("\r\n", start), text.size());
        const std::string_view field = text.substr(start, end - start);
        start = end + 2;
        const size_t colon = field.find(':');
        // A leading blank would mark the continuation of the field before, which is not supported.
        if (colon == 0 || colon == std::string_view::npos || field.front() == ' ' || field.front() == '\t')
            return fail(400);
        const std::string_view name = field.substr(0, colon), value = Trimmed(field.substr(colon + 1));
        if (EqualsIgnoringCase(name, "Content-Length")) {
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), head.bodyBytes);
            // An empty value, a sign, trailing characters and a number too large for size_t all
            // fail here. So does a second length, even an equal one, because the length decides
            // where the next request begins.
            if (sawLength || error != std::errc() || end != value.data() + value.size()) return fail(400);
            sawLength = true;
        } else if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
            // Bodies are cut off by their length alone, so a chunked one could not be told from
            // the next request.
            return fail(411);
        } else if (EqualsIgnoringCase(name, "Authorization")) {
            constexpr std::string_view kScheme = "Bearer ";
            if (value.starts_with(kScheme)) head.request.token = value.substr(kScheme.size());
        } else if (EqualsIgnoringCase(name, "Connection")) {
            if (EqualsIgnoringCase(value, "close")) head.keepAlive = false;
            if (EqualsIgnoringCase(value, "keep-alive")) head.keepAlive = true;
        } else if (EqualsIgnoringCase(name, "Expect")) {
            head.expectsContinue = EqualsIgnoringCase(value, "100-continue");
        }
    }
    // Refused from the head alone, before the body is waited for.
    if (head.bodyBytes > kMaxBodyBytes) return fail(413);
    return head;
}

/// Out of descriptors, the listener would wake again at once and spin.
void PauseAccepting(evconnlistener* listener, void*) {
    const auto resume = [](evutil_socket_t, short, void* paused) {
        evconnlistener_enable(static_cast<evconnlistener*>(paused));
    };
    // Clients that arrive during the pause wait in the system's backlog. The callback runs on the
    // listener's own loop, so accepting resumes on the same thread.
    evconnlistener_disable(listener);
    event_base_once(evconnlistener_get_base(listener), -1, EV_TIMEOUT, resume, listener, &kAcceptPause);
}

// Asks the socket itself, because with port 0 the real number exists only after binding.
uint16_t PortOf(evconnlistener* listener) {
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    getsockname(evconnlistener_get_fd(listener), reinterpret_cast<sockaddr*>(&bound), &size);
    return ntohs(bound.sin_port);
}

event_base* NewBase() {
    // The loop is told to stop from another thread.
    static std::once_flag once;
    // Must come before event_base_new, since a base made earlier has no locks and could not be
    // woken by the destructor's call from another thread.
    std::call_once(once, evthread_use_pthreads);
    event_base* base = event_base_new();
    if (!base) throw std::runtime_error("cannot make an event loop");
    return base;
}

/// A client that hangs up in mid-answer must not end the process.
void IgnoreBrokenPipesOnThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // The signal goes to the thread that writes, so blocking it there is enough and the caller's
    // threads keep their own masks. The failed write then arrives in Happened as an error.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

// A limit of 1024 gives 960 connections. At 128 or below, or when the limit cannot be read, it
// settles for 64. Loop asks once, when it is made, so AllowManyConnections has to run earlier.
size_t MaxConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur <= 2 * kSpareDescriptors) return kSpareDescriptors;
    return limit.rlim_cur - kSpareDescriptors;
}

}  // namespace

// The order of the members matters: the sweeper and the listener come after the base and so are
// freed before it. The sweeper and each Connection hold pointers into this object, so it must stay
// where it was made.
struct LobbyServer::Loop {
    struct Connection;

    static void Sweep(evutil_socket_t, short, void* rules) { static_cast<LobbyRules*>(rules)->Sweep(); }
    static void Accept(evconnlistener*, evutil_socket_t socket, sockaddr* peer, int, void* loop);

    void Close(Connection& connection);

    Address address;
    LobbyRules rules;
    Owned<event_base> base{NewBase(), event_base_free};
    Owned<evconnlistener> listener{nullptr, evconnlistener_free};
    Owned<event> sweeper{event_new(base.get(), -1, EV_PERSIST, Sweep, &rules), event_free};
    size_t maxConnections = MaxConnections();
    // Holds an address only while it has a connection open, and no count in it stays at zero.
    std::unordered_map<std::string, int> connectionsByAddress;
    // Keyed by the plain pointer, so that Close can find the owner from a reference.
    std::unordered_map<Connection*, std::unique_ptr<Connection>> connections;
    std::thread thread;
};

/// One client's connection, which carries its requests one after another.
struct LobbyServer::Loop::Connection {
    static void Readable(bufferevent*, void* self) { static_cast<Connection*>(self)->Read(); }
    static void Written(bufferevent*, void* self) { static_cast<Connection*>(self)->Drained(); }
    static void Happened(bufferevent*, short events, void* self) {
        auto& connection = *static_cast<Connection*>(self);
        // A client may say that it has no more to send and still wait for its answer.
        const bool answering = evbuffer_get_length(bufferevent_get_output(connection.stream.get())) > 0;
        // Unsent output keeps the connection until Drained closes it. Requests still in the input
        // are dropped, as Read takes none while closing. An error, or an end with nothing left to
        // send, closes at once.
        if (events & BEV_EVENT_EOF && answering) {
            connection.closing = true;
            bufferevent_disable(connection.stream.get(), EV_READ);
            return;
        }
        connection.loop.Close(connection);
    }
    // One timer serves both limits, as evtimer_add on a pending timer replaces its time.
    static void Late(evutil_socket_t, short, void* self) {
        auto& connection = *static_cast<Connection*>(self);
        connection.loop.Close(connection);
    }

    // The high watermark must exceed the largest request, which is kMaxHeaderBytes + 4 +
    // kMaxBodyBytes. Otherwise reading would stop with the request incomplete, and it would never
    // be finished.
    Connection(Loop& loop, evutil_socket_t socket, std::string peer)
        : loop(loop),
          peer(std::move(peer)),
          stream(bufferevent_socket_new(loop.base.get(), socket, BEV_OPT_CLOSE_ON_FREE), bufferevent_free),
          deadline(evtimer_new(loop.base.get(), Late, this), event_free) {
        bufferevent_setcb(stream.get(), Readable, Written, Happened, this);
        // Holds back a client that sends faster than it is answered.
        bufferevent_setwatermark(stream.get(), EV_READ, 0, 2 * (kMaxHeaderBytes + kMaxBodyBytes));
        bufferevent_enable(stream.get(), EV_READ | EV_WRITE);
        evtimer_add(deadline.get(), &kIdleTimeout);
    }

    // One arrival may hold several requests or part of one, so it loops until the input is used up
    // or a request is incomplete.
    void Read() {
        evbuffer* input = bufferevent_get_input(stream.get());
        while (!closing && evbuffer_get_length(input) > 0) {
            // The rest of the input stays buffered until Drained turns reading on again.
            if (evbuffer_get_length(bufferevent_get_output(stream.get())) > kMaxUnsentBytes) {
                return (void)bufferevent_disable(stream.get(), EV_READ);
            }
            if (!started) {
                // Set by the first byte only, so later bytes do not push the deadline back.
                started = true;
                evtimer_add(deadline.get(), &kRequestTimeout);
            }
            if (!TakeRequest(input)) return;
            started = continued = false;
            evtimer_add(deadline.get(), &kIdleTimeout);
        }
    }

    /// False while the request is not all there.
    bool TakeRequest(evbuffer* input) {
        // Nothing is drained until head and body are both there. Until then each call finds and
        // parses the same head afresh.
        const evbuffer_ptr end = evbuffer_search(input, "\r\n\r\n", 4, nullptr);
        if (end.pos < 0 || static_cast<size_t>(end.pos) > kMaxHeaderBytes) {
            if (evbuffer_get_length(input) > kMaxHeaderBytes) Refuse(400);
            return false;
        }
        const size_t headBytes = static_cast<size_t>(end.pos) + 4;
        std::string text(static_cast<size_t>(end.pos), ' ');
        evbuffer_copyout(input, text.data(), text.size());
        Head head = ReadHead(text);
        if (head.status != 0) {
            Refuse(head.status);
            return false;
        }
        if (evbuffer_get_length(input) < headBytes + head.bodyBytes) {
            // Sending this leads to Drained, which calls Read and comes back here. Without
            // `continued` the line would be sent again on every such round.
            if (head.expectsContinue && !std::exchange(continued, true)) Send("HTTP/1.1 100 Continue\r\n\r\n");
            return false;
        }
        evbuffer_drain(input, headBytes);
        head.request.body.resize(head.bodyBytes);
        evbuffer_remove(input, head.request.body.data(), head.bodyBytes);
        head.request.address = peer;
        Answer(head);
        return true;
    }

    void Answer(const Head& head) {
        ApiAnswer answer;
        try {
            // Qualified because the member of the same name hides the API's function.
            answer = holeshot::Answer(loop.rules, head.request);
        } catch (const std::exception& error) {
            LogError("Lobby service | A request failed: {}", error.what());
            return Refuse(500);
        }
        Send(fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n{}\r\n",
                         answer.status, ReasonPhrase(answer.status), answer.body.size(),
                         head.keepAlive ? "" : "Connection: close\r\n"));
        Send(answer.body);
        closing = !head.keepAlive;
    }

    // Closes even where the client asked to stay, because after a head that could not be taken
    // there is no telling where the next request starts.
    void Refuse(int status) {
        Send(ErrorPage(status));
        closing = true;
    }

    void Send(std::string_view bytes) { bufferevent_write(stream.get(), bytes.data(), bytes.size()); }

    /// All that was to be sent has gone.
    void Drained() {
        // Close destroys this object, so nothing may follow it.
        if (closing) return loop.Close(*this);
        bufferevent_enable(stream.get(), EV_READ);
        // Bytes already buffered raise no new read callback, so they have to be taken up here.
        Read();
    }

    Loop& loop;
    std::string peer;
    Owned<bufferevent> stream;
    Owned<event> deadline;
    bool started = false;
    bool continued = false;
    bool closing = false;
};

// The text of the address is both the key of the count and the connection's `peer`; Close relies
// on their being equal.
void LobbyServer::Loop::Accept(evconnlistener*, evutil_socket_t socket, sockaddr* peer, int, void* self) {
    Loop& loop = *static_cast<Loop*>(self);
    char text[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(peer)->sin_addr, text, sizeof text);
    int& count = loop.connectionsByAddress[text];
    if (count >= kConnectionsPerAddress || loop.connections.size() >= loop.maxConnections) {
        const std::string page = ErrorPage(503);
        // Must not wait: a client that is slow to take its refusal would hold up everyone on the
        // loop.
        send(socket, page.data(), page.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        evutil_closesocket(socket);
        // The lookup above made an entry, which would otherwise stay behind for an address without
        // connections.
        if (count == 0) loop.connectionsByAddress.erase(text);
        return;
    }
    ++count;
    evutil_make_socket_nonblocking(socket);
    auto connection = std::make_unique<Connection>(loop, socket, text);
    loop.connections.emplace(connection.get(), std::move(connection));
}

// Each Connection was counted once in Accept, so the entry is sure to be there. `peer` is read
// first, because the erase at the end destroys the connection.
void LobbyServer::Loop::Close(Connection& connection) {
    const auto count = connectionsByAddress.find(connection.peer);
    if (--count->second == 0) connectionsByAddress.erase(count);
    connections.erase(&connection);
}

LobbyServer::LobbyServer(const Address& address, LobbyRules rules) : loop(new Loop{address, std::move(rules)}) {
    const auto failure = [&](const char* why) {
        return std::runtime_error(fmt::format("cannot listen on {}: {}", address.ToString(), why));
    };
    const evutil_addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    evutil_addrinfo* found = nullptr;
    if (const int error =
            evutil_getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &hints, &found)) {
        throw failure(evutil_gai_strerror(error));
    }
    const Owned<evutil_addrinfo> place(found, evutil_freeaddrinfo);

    constexpr unsigned kOptions = LEV_OPT_CLOSE_ON_FREE | LEV_OPT_CLOSE_ON_EXEC | LEV_OPT_REUSEABLE;
    // Accept gets the bare Loop pointer, which stays good because the Loop lives on the heap.
    loop->listener.reset(evconnlistener_new_bind(loop->base.get(), Loop::Accept, loop.get(), kOptions, SOMAXCONN,
                                                 place->ai_addr, static_cast<int>(place->ai_addrlen)));
    if (!loop->listener) throw failure(std::strerror(errno));
    evconnlistener_set_error_cb(loop->listener.get(), PauseAccepting);
    loop->address.port = PortOf(loop->listener.get());
    event_add(loop->sweeper.get(), &kSweepInterval);

    // Comes last, so that a throw further up leaves no thread running and the callbacks find the
    // listener and address complete.
    loop->thread = std::thread([base = loop->base.get()] {
        IgnoreBrokenPipesOnThisThread();
        event_base_dispatch(base);
    });
}

LobbyServer::~LobbyServer() {
    // Only asks the loop to stop; after the join no callback can be using a connection.
    event_base_loopexit(loop->base.get(), nullptr);
    loop->thread.join();
    // Before the loop that their events belong to.
    loop->connections.clear();
}

const Address& LobbyServer::GetAddress() const { return loop->address; }

void AllowManyConnections() {
    rlimit limit{};
    // A failure here or below is ignored, as MaxConnections goes by whatever limit is in force.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace holeshot
