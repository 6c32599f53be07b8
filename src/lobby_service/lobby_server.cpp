#include "lobby_service/lobby_server.h"

#include <csignal>
#include <cstring>
#include <event2/buffer.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/listener.h>
#include <event2/thread.h>
#include <mutex>
#include <sys/resource.h>
#include <thread>

#include "engine/base/log.h"
#include "lobby_service/lobby_api.h"

namespace holeshot {
namespace {

constexpr size_t kMaxHeaderBytes = 4 * 1024;
constexpr int kIdleConnectionSeconds = 30;
constexpr timeval kSweepInterval{.tv_sec = 1};
constexpr timeval kAcceptPause{.tv_usec = 100'000};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const char* MethodName(evhttp_cmd_type method) {
    switch (method) {
        case EVHTTP_REQ_GET: return "GET";
        case EVHTTP_REQ_POST: return "POST";
        case EVHTTP_REQ_PATCH: return "PATCH";
        case EVHTTP_REQ_DELETE: return "DELETE";
        default: return "";
    }
}

ApiRequest ReadRequest(evhttp_request* http) {
    constexpr std::string_view kScheme = "Bearer ";
    ApiRequest request{MethodName(evhttp_request_get_command(http)), evhttp_request_get_uri(http)};
    const char* authorization = evhttp_find_header(evhttp_request_get_input_headers(http), "Authorization");
    if (authorization && std::string_view(authorization).starts_with(kScheme)) {
        request.token = authorization + kScheme.size();
    }
    char* peer = nullptr;
    uint16_t port = 0;
    evhttp_connection_get_peer(evhttp_request_get_connection(http), &peer, &port);
    if (peer) request.address = peer;
    evbuffer* body = evhttp_request_get_input_buffer(http);
    request.body.resize(evbuffer_get_length(body));
    evbuffer_remove(body, request.body.data(), request.body.size());
    return request;
}

void Serve(evhttp_request* http, void* rules) {
    ApiAnswer answer;
    try {
        answer = Answer(*static_cast<LobbyRules*>(rules), ReadRequest(http));
    } catch (const std::exception& error) {
        LogError("Lobby service | A request failed: {}", error.what());
        return evhttp_send_error(http, HTTP_INTERNAL, nullptr);
    }
    evhttp_add_header(evhttp_request_get_output_headers(http), "Content-Type", "application/json");
    evbuffer_add(evhttp_request_get_output_buffer(http), answer.body.data(), answer.body.size());
    evhttp_send_reply(http, answer.status, nullptr, nullptr);
}

/// Out of descriptors, the listener would wake again at once and spin.
void PauseAccepting(evconnlistener* listener, void*) {
    const auto resume = [](evutil_socket_t, short, void* paused) {
        evconnlistener_enable(static_cast<evconnlistener*>(paused));
    };
    evconnlistener_disable(listener);
    event_base_once(evconnlistener_get_base(listener), -1, EV_TIMEOUT, resume, listener, &kAcceptPause);
}

evconnlistener* Listen(event_base* base, const Address& address) {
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
    evconnlistener* listener = evconnlistener_new_bind(base, nullptr, nullptr, kOptions, SOMAXCONN, place->ai_addr,
                                                       static_cast<int>(place->ai_addrlen));
    if (!listener) throw failure(std::strerror(errno));
    evconnlistener_set_error_cb(listener, PauseAccepting);
    return listener;
}

uint16_t PortOf(evconnlistener* listener) {
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    getsockname(evconnlistener_get_fd(listener), reinterpret_cast<sockaddr*>(&bound), &size);
    return ntohs(bound.sin_port);
}

event_base* NewBase() {
    // The loop is told to stop from another thread.
    static std::once_flag once;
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
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

struct LobbyServer::Loop {
    static void Sweep(evutil_socket_t, short, void* rules) { static_cast<LobbyRules*>(rules)->Sweep(); }

    Address address;
    LobbyRules rules;
    Owned<event_base> base{NewBase(), event_base_free};
    Owned<evhttp> http{evhttp_new(base.get()), evhttp_free};
    Owned<event> sweeper{event_new(base.get(), -1, EV_PERSIST, Sweep, &rules), event_free};
    std::thread thread;
};

LobbyServer::LobbyServer(const Address& address, LobbyRules rules) : loop(new Loop{address, std::move(rules)}) {
    evhttp* http = loop->http.get();
    evconnlistener* listener = Listen(loop->base.get(), address);
    evhttp_bind_listener(http, listener);
    loop->address.port = PortOf(listener);

    // Every method, and bodies somewhat too large, get through to be refused with a reason in JSON.
    evhttp_set_allowed_methods(http, UINT16_MAX);
    evhttp_set_max_body_size(http, 2 * kMaxRequestBytes);
    evhttp_set_max_headers_size(http, kMaxHeaderBytes);
    evhttp_set_timeout(http, kIdleConnectionSeconds);
    evhttp_set_gencb(http, Serve, &loop->rules);
    event_add(loop->sweeper.get(), &kSweepInterval);

    loop->thread = std::thread([base = loop->base.get()] {
        IgnoreBrokenPipesOnThisThread();
        event_base_dispatch(base);
    });
}

LobbyServer::~LobbyServer() {
    event_base_loopexit(loop->base.get(), nullptr);
    loop->thread.join();
}

const Address& LobbyServer::GetAddress() const { return loop->address; }

void AllowManyConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace holeshot
