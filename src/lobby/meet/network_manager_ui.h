#pragma once

#include "engine/online/network_manager.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"

namespace holeshot {

/// The ways into a meet. They show until one of them has worked, and again when the meet is over.
class NetworkManagerUI : public Component {
public:
    explicit NetworkManagerUI(NetworkManager& manager) : manager(manager) {}

    void StartServer() { manager->StartServer(); }
    void StartHost() { manager->StartHost(); }
    void StartClient() { manager->StartClient(); }

    Ref<Button> serverButton, hostButton, clientButton;
    Ref<View> menu;
    /// What a player with an avatar uses.
    Ref<View> controls;
    Ref<Label> statusText;

private:
    void OnStart() override;
    void Show(NetworkManager::State state);

    Ref<NetworkManager> manager;
};

}  // namespace holeshot
