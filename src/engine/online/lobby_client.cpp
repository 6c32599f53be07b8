/*
 * Talks to the lobby service in JSON over HTTP. Initialize must find the URL first, since Send
 * answers with status 0 without one. Every request passes through Send, which adds the current
 * token, runs the transfer on the worker and drops the token if the service refuses it.
 * SendForLobby builds on it for the calls that return a lobby, turning a bad status or unusable
 * answer into a failure text.
 */
#include "engine/online/lobby_client.h"

#include <algorithm>
#include <fmt/core.h>

#include "engine/base/lobby_json.h"

namespace holeshot {
namespace {

constexpr int kOk = 200;
constexpr int kNotSignedIn = 401;

/// Ids and tokens from the service go into paths and headers, where other characters would change the request.
bool IsPlainWord(std::string_view text) {
    constexpr size_t kLongest = 128;
    const auto plain = [](unsigned char letter) { return std::isalnum(letter) != 0; };
    return !text.empty() && text.size() <= kLongest && std::ranges::all_of(text, plain);
}

template <class Message>
std::optional<Message> TryRead(const HttpAnswer& answer) {
    try {
        return FromJson<Message>(answer.body);
    } catch (const MalformedMessage&) {
        return std::nullopt;
    }
}

// A status of 0 already has its reason in the body. Otherwise a 404 whose error is "gone" gives
// "404 (gone)", with the error cut at 100 characters.
std::string Failure(const HttpAnswer& answer) {
    if (answer.status == 0) return answer.body;
    const auto reason = TryRead<Reason>(answer);
    return fmt::format("{} ({:.100})", answer.status, reason ? reason->error : "malformed answer");
}

std::string LobbyPath(const std::string& lobbyId) { return "/lobbies/" + lobbyId; }

}  // namespace

Task<> LobbyClient::Initialize() {
    if (!locate) co_return;
    url = co_await network.Run(locate);
    while (url.ends_with('/')) url.pop_back();
}

Task<> LobbyClient::SignInAnonymously() {
    const HttpAnswer answer = co_await Send("POST", "/sign-in");
    const auto given = answer.status == kOk ? TryRead<SignIn>(answer) : std::nullopt;
    if (!given || !IsPlainWord(given->playerId) || !IsPlainWord(given->token)) {
        // Any failure ends the sign-in, also when no answer came. If Send has already cleared the
        // token, the exchange yields an empty one and signedOut is not raised twice.
        if (!std::exchange(signIn.token, {}).empty()) signedOut();
        co_return;
    }
    signIn = *given;
    signedIn();
}

// Like the four calls below, this is no coroutine: it builds its strings before returning and
// SendForLobby takes them by value, so the caller's arguments need not outlive the call.
Task<LobbyAnswer> LobbyClient::CreateLobby(const NewLobby& request) {
    return SendForLobby("POST", "/lobbies", ToJson(request));
}

Task<LobbyAnswer> LobbyClient::JoinLobbyByCode(const std::string& code, const DataMap& playerData) {
    return SendForLobby("POST", "/join", ToJson(JoinRequest{code, playerData}));
}

Task<LobbyAnswer> LobbyClient::FetchLobby(const std::string& lobbyId) {
    return SendForLobby("GET", LobbyPath(lobbyId));
}

Task<LobbyAnswer> LobbyClient::UpdatePlayer(const std::string& lobbyId, const std::string& playerId,
                                            const DataMap& data) {
    return SendForLobby("PATCH", LobbyPath(lobbyId) + "/players/" + playerId, ToJson(DataUpdate{data}));
}

Task<LobbyAnswer> LobbyClient::UpdateLobby(const std::string& lobbyId, const DataMap& data) {
    return SendForLobby("PATCH", LobbyPath(lobbyId), ToJson(DataUpdate{data}));
}

Task<bool> LobbyClient::SendHeartbeat(std::string lobbyId) {
    const HttpAnswer answer = co_await Send("POST", LobbyPath(lobbyId) + "/heartbeat");
    co_return answer.status == kOk;
}

Task<bool> LobbyClient::DeleteLobby(std::string lobbyId) {
    const HttpAnswer answer = co_await Send("DELETE", LobbyPath(lobbyId));
    co_return answer.status == kOk;
}

Task<HttpAnswer> LobbyClient::Send(std::string method, std::string path, std::string body) {
    if (!IsInitialized()) co_return HttpAnswer{0, "there is no lobby service"};
    const HttpRequest request{std::move(method), url + "/v1" + path, signIn.token, std::move(body), timeout};
    // The worker gets its own copy of the request, token included.
    Task<HttpAnswer> sending = network.Run([request] { return SendHttp(request); });
    HttpAnswer answer = co_await sending;
    // The sign-in may have changed while the request was under way. If "a" was sent and "b" is now
    // held, the refusal says nothing about "b", so it stays. When several requests with one token
    // are refused, the first clears it and the others skip this.
    if (answer.status == kNotSignedIn && IsSignedIn() && request.token == signIn.token) {
        signIn.token.clear();
        signedOut();
    }
    co_return answer;
}

Task<LobbyAnswer> LobbyClient::SendForLobby(std::string method, std::string path, std::string body) {
    const HttpAnswer answer = co_await Send(std::move(method), std::move(path), std::move(body));
    auto lobby = answer.status == kOk ? TryRead<Lobby>(answer) : std::nullopt;
    // A 200 answer still fails here if its ids or code are not plain words.
    if (!lobby || !IsPlainWord(lobby->id) || !IsPlainWord(lobby->hostId) || !IsPlainWord(lobby->code)) {
        co_return LobbyAnswer{.failure = Failure(answer)};
    }
    co_return LobbyAnswer{std::move(lobby)};
}

}  // namespace holeshot
