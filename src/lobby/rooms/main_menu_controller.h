#pragma once

#include "engine/ui/text_field.h"

namespace holeshot {

class Init;

/// The lobby's menu: host one, or join one by its code.
class MainMenuController : public Component {
public:
    Ref<Button> _hostButton, _joinButton, _submitCodeButton;
    Ref<TextField> _lobbyCodeText;
    /// The player is in a lobby now.
    Event<> onEntered;

private:
    void OnCreate() override;

    /// One at a time: a second tap would leave the lobby that the first one made.
    void Enter(Task<> (MainMenuController::*way)());
    Task<> Host();
    Task<> SubmitCode();

    Task<> entering;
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
