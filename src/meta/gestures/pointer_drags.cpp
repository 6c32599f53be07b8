#include "meta/gestures/pointer_drags.h"

#include "engine/engine.h"

namespace holeshot {

std::optional<Vec3> CameraMovement::GroundUnder(Vec2 screenPoint) const {
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    if (ray.origin.y * ray.direction.y >= 0) return std::nullopt;
    return ray.At(-ray.origin.y / ray.direction.y);
}

void CameraMovement::OnLateFrame() {
    const Finger* finger = GetEngine().input.GetFinger(0);
    if (!finger || finger->phase != TouchPhase::Moved) return;
    const auto before = GroundUnder(finger->position - finger->delta), now = GroundUnder(finger->position);
    if (!before || !now) return;
    Object& eye = camera->GetObject();
    eye.SetPosition(glm::clamp(eye.Position() + *before - *now, minPosition, maxPosition));
}

void InputCursorDrag::OnFrame() {
    const Finger* finger = GetEngine().input.GetFinger(0);
    if (finger && finger->IsDown())
        drag = (finger->position - finger->start) / Vec2(GetEngine().platform->ScreenSize());
}

void ScrollRectSnap::OnStart() {
    distance.resize(buttons.size());
    if (buttons.size() > 1) buttonDistance = Truncate(std::abs(buttons[1]->position.x - buttons[0]->position.x));
}

}  // namespace holeshot
