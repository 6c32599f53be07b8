#include "meta/gestures/touch_controls.h"

#include <algorithm>
#include <utility>

namespace holeshot {

Vec2 InputAction::Read(const Input& input, const std::optional<std::vector<InputDevice>>& devices) const {
    const Finger* touch = input.IsFingerDown(finger) ? input.GetFinger(finger) : nullptr;
    if (touch && devices && std::ranges::count(*devices, touch->device) == 0) touch = nullptr;
    // A position stays where its finger was lifted.
    if (!touch) return kind == Kind::Position ? value : Vec2(0);
    return kind == Kind::Contact ? Vec2(1, 0) : kind == Kind::Position ? touch->position : touch->delta;
}

void InputAction::Set(Vec2 newValue) {
    const Vec2 before = std::exchange(value, newValue);
    if (before == value) return;
    if (before == Vec2(0)) started();
    IsActive() ? performed() : canceled();
}

void TouchControls::Disable() {
    enabled = false;
    for (InputAction* action : Actions()) action->Set(Vec2(0));
}

void TouchControls::Dispose() {
    Disable();
    for (InputAction* action : Actions()) {
        for (Event<>* event : {&action->started, &action->performed, &action->canceled}) event->Clear();
    }
}

void TouchControls::Update(const Input& input) {
    if (!enabled) return;
    // Contacts last, so that what they start finds the fingers where they are now.
    for (const bool contacts : {false, true}) {
        for (InputAction* action : Actions()) {
            if ((action->kind == Contact) == contacts && action->binding.starts_with(bindingMask))
                action->Set(action->Read(input, devices));
        }
    }
}

std::array<InputAction*, 6> TouchControls::Actions() {
    return {&PrimaryFingerContact, &PrimaryFingerPos,   &SecondaryFingerContact,
            &SecondaryFingerPos,   &PrimaryFingerDelta, &SecondaryFingerDelta};
}

InputAction* TouchControls::FindAction(std::string_view nameOrBinding) {
    for (InputAction* action : Actions()) {
        if (action->name == nameOrBinding || action->binding == nameOrBinding) return action;
    }
    return nullptr;
}

void TouchControls::AddCallbacks(TouchActionHandler& handler) {
    const auto bind = [&](InputAction& action, void (TouchActionHandler::*method)(const InputAction&)) {
        for (Event<>* event : {&action.performed, &action.canceled}) {
            event->Listen(handler, [&handler, &action, method] { (handler.*method)(action); });
        }
    };
    bind(PrimaryFingerContact, &TouchActionHandler::OnPrimaryFingerContact);
    bind(PrimaryFingerPos, &TouchActionHandler::OnPrimaryFingerPos);
    bind(SecondaryFingerContact, &TouchActionHandler::OnSecondaryFingerContact);
    bind(SecondaryFingerPos, &TouchActionHandler::OnSecondaryFingerPos);
    bind(PrimaryFingerDelta, &TouchActionHandler::OnPrimaryFingerDelta);
    bind(SecondaryFingerDelta, &TouchActionHandler::OnSecondaryFingerDelta);
}

}  // namespace holeshot
