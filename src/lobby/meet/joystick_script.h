#pragma once

#include "engine/ui/control.h"

namespace holeshot {

class PlayerMovementControls;

/// Reads the on-screen joystick. Any drag gives full speed.
class JoystickScript : public Component {
public:
    /// The name of its object, by which avatars find it.
    static constexpr const char* kObjectName = "Container - Movement Controls";

    void FindPlayer();

    Ref<Widget> joystick, joystickBackground;
    Vec2 joystickVector{0};
    float joystickRadius = 150;
    Ref<PlayerMovementControls> playerMovementControls;
    Ref<Object> avatarObject;

private:
    void OnStart() override { joystickCenterPos = joystick->position; }
    void OnFrame() override { joystickVector = Direction(joystick->position - joystickCenterPos); }

    Vec2 joystickCenterPos{0};
};

/// A round pad whose knob follows the finger and springs back to the middle.
class JoystickPad : public Control {
public:
    void OnPress(const Finger& finger) override { OnDrag(finger); }
    void OnDrag(const Finger& finger) override;
    void OnRelease(const Finger&, bool) override { knob->position = Vec2(0); }
    bool WantsDrag(Vec2) const override { return true; }

    /// A child, anchored at the pad's middle.
    Ref<Widget> knob;
    float reach = 64;
    /// A thumb that only rests on the knob does not move it.
    float slack = 6;
};

}  // namespace holeshot
