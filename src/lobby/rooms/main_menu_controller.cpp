/*
 * Runs the menu's two ways into a lobby and the lamp that shows the sign-in state. Both ways go
 * through Enter, which keeps the running routine in entering. Success restores the usual note and
 * raises onEntered; failure leaves the menu as it was.
 */
#include "lobby/rooms/main_menu_controller.h"

#include "engine/base/log.h"
#include "lobby/rooms/game_lobby_manager.h"
#include "lobby/rooms/init.h"

namespace holeshot {

void MainMenuController::OnCreate() {
    const auto submit = [this] { Enter(&MainMenuController::SubmitCode); };
    _hostButton->onClick.Listen(*this, [this] { Enter(&MainMenuController::Host); });
    _joinButton->onClick.Listen(*this, [] { Log("Join clicked"); });
    _submitCodeButton->onClick.Listen(*this, submit);
    _lobbyCodeText->onSubmit.Listen(*this, submit);
    GameLobbyManager::Instance(GetEngine()).OnConnectionLost.Listen(*this, &MainMenuController::Lost);
    // Kept because Lost overwrites the note, and the next successful Host or SubmitCode puts this
    // text back.
    usualNote = noteText->Text();
}

void MainMenuController::Lost() {
    noteText->SetText("Lost the connection to the lobby. Host or join again.");
    onLost();
}

void MainMenuController::Enter(Task<> (MainMenuController::*way)()) {
    if (IsRunning() && !entering.IsRunning()) entering = (this->*way)();
}

Task<> MainMenuController::Host() {
    const bool created = co_await GameLobbyManager::Instance(GetEngine()).CreateLobby();
    if (!created) co_return;
    Log("Host clicked");
    noteText->SetText(usualNote);
    onEntered();
}

Task<> MainMenuController::SubmitCode() {
    // Copied before the wait, since the field's text may change while the join is under way.
    const std::string code = _lobbyCodeText->Text();
    const bool joined = co_await GameLobbyManager::Instance(GetEngine()).JoinLobby(code);
    if (!joined) co_return;
    Log("Joined with code: {}", code);
    noteText->SetText(usualNote);
    onEntered();
}

void ConnectionLamp::OnLateFrame() {
    // A sign-in under way outranks an old one, so the lamp keeps the offline colour beside
    // "Connecting..." until it ends.
    const bool online = !init->IsSigningIn() && GetEngine().lobbyService.IsSignedIn();
    text->SetText(online ? "Online" : init->IsSigningIn() ? "Connecting..." : "Offline");
    lamp->color = online ? onlineColor : offlineColor;
}

}  // namespace holeshot
