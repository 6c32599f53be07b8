/*
 * Moves the owner's avatar by the sum of two velocities, from the keys along the world's axes and
 * from the joystick along the avatar's own, and holds it inside a rectangle. Both components do
 * nothing on an avatar that is not the owner's.
 */
#include "lobby/meet/player_movement_controls.h"

#include "engine/engine.h"

namespace holeshot {
namespace {

Vec3 KeyVelocity(const Input& input) {
    constexpr float kSpeed = 3;
    // Opposite keys do not cancel out: D wins over A, and S over W.
    const float x = input.IsHeld(Key::D) ? kSpeed : input.IsHeld(Key::A) ? -kSpeed : 0;
    const float z = input.IsHeld(Key::S) ? -kSpeed : input.IsHeld(Key::W) ? kSpeed : 0;
    return {x, 0, z};
}

}  // namespace

void PlayerMovementControls::OnEnable() {
    const Object* controls = GetScene().Root().Find(JoystickScript::kObjectName);
    joystickScript = controls ? controls->Get<JoystickScript>() : nullptr;
}

void PlayerMovementControls::OnFrame() {
    if (!IsOwner()) return;
    Object& avatar = GetObject();
    // Letters typed into the chat entry are not steps.
    Vec3 velocity = GetEngine().ui.Focused() ? Vec3(0) : KeyVelocity(GetEngine().input);
    joystickVector = joystickScript ? joystickScript->joystickVector : Vec2(0);
    velocity += avatar.Right() * joystickVector.x * movespeedH + avatar.Forward() * joystickVector.y * movespeedV;
    avatar.SetPosition(avatar.Position() + velocity * FrameTime());
}

void WalkingArea::OnFrame() {
    if (!IsOwner()) return;
    const Vec3 at = GetObject().Position();
    // The rectangle's y bounds the world's z, and the height is kept.
    GetObject().SetPosition({Clamp(at.x, area.min.x, area.max.x), at.y, Clamp(at.z, area.min.y, area.max.y)});
}

}  // namespace holeshot
