/*
 * Turns a request into a call on LobbyRules and the result into JSON. Answer wraps Dispatch, which
 * walks the route table, identifies the caller and runs the route's function. Refusals and
 * malformed messages travel as exceptions and become answers in Answer alone, so the handlers deal
 * with success only.
 */
#include "lobby_service/lobby_api.h"

#include <optional>

#include "engine/base/lobby_json.h"

namespace holeshot {
namespace {

constexpr int kOk = 200;
constexpr const char* kNothing = "{}";

/// A request that has found its route.
struct Call {
    DataMap Changes() const { return FromJson<DataUpdate>(request.body).data; }

    LobbyRules& rules;
    const ApiRequest& request;
    /// What stood in the path for each star of the route: the lobby, then the player.
    std::vector<std::string> ids;
};

struct Route {
    std::string_view method;
    std::string_view path;
    // A plain function pointer, so the handlers below can capture nothing and take all they need
    // from the call and the caller.
    std::string (*run)(const Call& call, const std::string& caller);
    // Needed unless a route opts out, as signing in itself must; its handler then gets an empty
    // caller.
    bool needsSignIn = true;
};

constexpr Route kRoutes[] = {
    {"POST", "/v1/sign-in",
     [](auto& call, auto&) { return ToJson(call.rules.SignInAnonymously(call.request.token, call.request.address)); },
     false},
    {"POST", "/v1/lobbies",
     [](auto& call, auto& caller) { return ToJson(call.rules.Create(caller, FromJson<NewLobby>(call.request.body))); }},
    {"POST", "/v1/join",
     [](auto& call, auto& caller) {
         const auto join = FromJson<JoinRequest>(call.request.body);
         return ToJson(call.rules.Join(caller, join.code, join.playerData, call.request.address));
     }},
    {"GET", "/v1/lobbies/*", [](auto& call, auto& caller) { return ToJson(call.rules.Fetch(caller, call.ids[0])); }},
    {"PATCH", "/v1/lobbies/*",
     [](auto& call, auto& caller) { return ToJson(call.rules.UpdateLobby(caller, call.ids[0], call.Changes())); }},
    {"PATCH", "/v1/lobbies/*/players/*",
     [](auto& call, auto& caller) {
         return ToJson(call.rules.UpdatePlayer(caller, call.ids[0], call.ids[1], call.Changes()));
     }},
    {"POST", "/v1/lobbies/*/heartbeat",
     [](auto& call, auto& caller) -> std::string {
         call.rules.Heartbeat(caller, call.ids[0]);
         return kNothing;
     }},
    {"DELETE", "/v1/lobbies/*",
     [](auto& call, auto& caller) -> std::string {
         call.rules.Delete(caller, call.ids[0]);
         return kNothing;
     }},
};

/// The path's segments that stand where the pattern has stars; nothing when it does not fit.
std::optional<std::vector<std::string>> Match(std::string_view pattern, std::string_view path) {
    std::vector<std::string> ids;
    for (const char letter : pattern) {
        if (letter == '*') {
            path.remove_prefix(ids.emplace_back(path.substr(0, path.find('/'))).size());
        } else if (path.starts_with(letter)) {
            path.remove_prefix(1);
        } else {
            return std::nullopt;
        }
    }
    return path.empty() ? std::optional(std::move(ids)) : std::nullopt;
}

std::string Dispatch(LobbyRules& rules, const ApiRequest& request) {
    // Checked before any parsing, so an oversized body costs no JSON work.
    if (request.body.size() > kMaxRequestBytes) throw Refusal(Refusal::TooLarge, "the body is too large");
    bool pathExists = false;
    for (const Route& route : kRoutes) {
        auto ids = Match(route.path, request.path);
        if (!ids) continue;
        // Remembered so that a known path with the wrong method is told apart from an unknown
        // path.
        pathExists = true;
        if (route.method != request.method) continue;
        // Identify runs while the arguments are made, so a caller who is not signed in is refused
        // before the handler parses the body.
        return route.run({rules, request, std::move(*ids)}, route.needsSignIn ? rules.Identify(request.token) : "");
    }
    if (pathExists) throw Refusal(Refusal::WrongMethod, "that path does not take this method");
    throw Refusal(Refusal::NotFound, "there is no such path");
}

}  // namespace

ApiAnswer Answer(LobbyRules& rules, const ApiRequest& request) {
    try {
        return {kOk, Dispatch(rules, request)};
    } catch (const Refusal& refusal) {
        // The kind doubles as the status code. Other exceptions, such as the one for a failed
        // getentropy, pass on to the caller.
        return {refusal.kind, ToJson(Reason{refusal.what()})};
    } catch (const MalformedMessage& problem) {
        return {Refusal::Invalid, ToJson(Reason{problem.what()})};
    }
}

}  // namespace holeshot
