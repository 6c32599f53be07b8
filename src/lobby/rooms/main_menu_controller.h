#pragma once

#include "engine/ui/text_field.h"

namespace holeshot {

class Init;

/// The lobby's menu: host one, or join one by its code.
class MainMenuController : public Component {
public:
    Ref<Button> _hostButton, _joinButton, _submitCodeButton;
    Ref<TextField> _lobbyCodeText;
    /// Under the menu's heading; it tells of a lobby that was lost.
    Ref<Label> noteText;
    /// The player is in a lobby now.
    Event<> onEntered;
    /// The lobby that the player was in stopped answering.
    Event<> onLost;

private:
    void OnCreate() override;

    /// One at a time: a second tap would leave the lobby that the first one made.
    void Enter(Task<> (MainMenuController::*way)());
    Task<> Host();
    Task<> SubmitCode();
    void Lost();

    Task<> entering;
    std::string usualNote;
};

/// Says whether the lobby service can be reached.
class ConnectionLamp : public Component {
public:
    Ref<Init> init;
    Ref<Label> text;
    Ref<Graphic> lamp;
    Color onlineColor = kWhite, offlineColor = kWhite;

private:
    void OnLateFrame() override;
};

}  // namespace holeshot
