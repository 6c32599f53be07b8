/*
 * Sets the panels, the buttons and the status line from the network manager's state, once at the
 * start and again when it changes.
 */
#include "lobby/meet/network_manager_ui.h"

#include <fmt/core.h>

namespace holeshot {
namespace {

using State = NetworkManager::State;

std::string Describe(State state, const NetworkManager& manager) {
    switch (state) {
        case State::Offline: return "Not connected";
        case State::Starting: return "Connecting...";
        case State::Client: return "Joined " + manager.address.ToString();
        default: return fmt::format("Hosting on {}:{}", manager.address.host, manager.Port());
    }
}

}  // namespace

void NetworkManagerUI::OnStart() {
    manager->stateChanged.Listen(*this, &NetworkManagerUI::Show);
    // Shows a state that was reached before this listener was added.
    Show(manager->GetState());
}

void NetworkManagerUI::Show(State state) {
    menu->SetVisible(state == State::Offline || state == State::Starting);
    controls->SetVisible(state == State::Host || state == State::Client);
    // While a connection is starting, the menu stays visible but its buttons are off, so a second
    // start cannot be pressed.
    for (Button* button : {serverButton, hostButton, clientButton}) button->interactable = state == State::Offline;
    statusText->SetText(Describe(state, *manager));
}

}  // namespace holeshot
