#include "meta/gestures/map_camera_control.h"

#include "engine/engine.h"

namespace holeshot {

void MapCameraControl::MoveTo(Vec3 position) {
    GetObject().SetPosition({Clamp(position.x, minX, maxX), GetObject().Position().y, Clamp(position.z, minZ, maxZ)});
}

void MapCameraControl::OnFrame() {
    const Finger* finger = GetEngine().input.GetFinger(0);
    if (!finger || finger->phase != TouchPhase::Moved) return;
    const Quat heading = AngleAxis(ToEuler(GetObject().Rotation()).y, kUp);
    MoveTo(GetObject().Position() - heading * Vec3(finger->delta.x, 0, finger->delta.y) * sensitivity);
}

void Track3DPoint::OnLateFrame() {
    const float yOffset = uiButton->Size().y / 2 * GetEngine().ui.PixelsPerUnit();
    uiButton->SetScreenPosition(Vec2(cam->WorldToScreenPoint(GetObject().Position())) + Vec2(0, yOffset));
}

}  // namespace holeshot
