/*
 * Keeps the knob under the finger, within a circle around the pad's middle.
 */
#include "lobby/meet/joystick_script.h"

#include "engine/scene/scene.h"

namespace holeshot {

void JoystickScript::FindPlayer() { avatarObject = GetScene().FindWithTag("Player"); }

void JoystickPad::OnDrag(const Finger& finger) {
    const Widget& pad = GetWidget();
    const Vec2 pull = pad.ToScreen().Undo(finger.position) - pad.LocalRect().Center();
    const float distance = glm::length(pull);
    // With the default slack and reach, a pull of 5 gives 0, 40 gives 40, and 100 gives 64.
    knob->position = distance < slack ? Vec2(0) : Direction(pull) * std::min(distance, reach);
}

}  // namespace holeshot
