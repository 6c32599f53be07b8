#pragma once

#include "engine/scene/component.h"

namespace holeshot {

/// Finds the lobby service and signs the player in.
class Init : public Component {
public:
    bool IsSigningIn() const { return signingIn.IsRunning(); }

private:
    void OnStart() override { signingIn = Start(); }

    Task<> Start();
    Task<> SignIn();
    void OnSignedOut();

    Task<> signingIn;
};

}  // namespace holeshot
