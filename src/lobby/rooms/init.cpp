#include "lobby/rooms/init.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

Task<> Init::Start() {
    LobbyClient& service = GetEngine().lobbyService;
    co_await service.Initialize();
    if (!service.IsInitialized()) co_return;

    service.signedIn.Listen(*this, [&service] { Log("Player ID: {}", service.PlayerId()); });
    service.signedOut.Listen(*this, &Init::OnSignedOut);
    co_await SignIn();
}

Task<> Init::SignIn() {
    Engine& engine = GetEngine();
    co_await engine.lobbyService.SignInAnonymously();
    if (!engine.lobbyService.IsSignedIn()) co_return;

    if (engine.preferences.Get("username") == "null") {
        engine.preferences.Set("username", fmt::format("Player{}", GetRandom().Range(0, 1000)));
    }
    Log("Logged in");
}

void Init::OnSignedOut() {
    Log("Signed out: {}", GetEngine().lobbyService.PlayerId());
    // A sign-in lapses while the player lingers in the menu, and its buttons would be dead from then on.
    if (!IsSigningIn()) signingIn = SignIn();
}

}  // namespace holeshot
