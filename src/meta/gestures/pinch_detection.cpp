#include "meta/gestures/pinch_detection.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

void PinchDetection::OnStart() {
    touchControls.SecondaryFingerContact.started.Listen(*this, &PinchDetection::ZoomStart);
    touchControls.SecondaryFingerContact.canceled.Listen(*this, &PinchDetection::ZoomEnd);
    touchControls.PrimaryFingerContact.started.Listen(*this, &PinchDetection::BrushMoveStart);
    touchControls.PrimaryFingerContact.canceled.Listen(*this, &PinchDetection::BrushMoveEnd);
    touchControls.PrimaryFingerPos.started.Listen(*this, &PinchDetection::FingerPosStart);
}

void PinchDetection::OnFrame() {
    touchControls.Update(GetEngine().input);
    if (tracksFinger && touchControls.PrimaryFingerContact.IsActive() &&
        !touchControls.SecondaryFingerContact.IsActive()) {
        fingerPosition = touchControls.PrimaryFingerPos.Value() / Vec2(GetEngine().platform->ScreenSize());
    }
}

void PinchDetection::ZoomStart() {
    ZoomEnd();
    zoom = ZoomOrPan();
}

void PinchDetection::BrushMoveStart() {
    BrushMoveEnd();
    brushMove = MoveCursor();
}

Task<> PinchDetection::ZoomOrPan() {
    // In pixels: anything less is a trembling finger.
    constexpr float kLeastPinch = 0.25f;
    float previousDistance = 0;
    Vec2 previousSecond{0};
    while (true) {
        const Vec2 second = touchControls.SecondaryFingerPos.Value();
        const float distance = glm::distance(touchControls.PrimaryFingerPos.Value(), second);
        if (moveMode) {
            Nudge({-Direction(second - previousSecond), 0}, cameraMovementSpeed);
        } else if (std::abs(distance - previousDistance) > kLeastPinch) {
            Nudge(distance > previousDistance ? kForward : -kForward, cameraPinchSpeed);
        }
        previousDistance = distance;
        previousSecond = second;
        co_await NextFrame();
    }
}

void PinchDetection::Nudge(Vec3 localDirection, float speed) {
    const Vec3 from = cameraTransform->LocalPosition();
    const Vec3 to = from + cameraTransform->LocalRotation() * localDirection;
    cameraTransform->SetLocalPosition(glm::clamp(Slerp(from, to, FrameTime() * speed), minPosition, maxPosition));
}

Task<> PinchDetection::MoveCursor() {
    for (Vec2 previous{0};;) {
        const Vec2 finger = touchControls.PrimaryFingerPos.Value();
        const Vec2 direction = Direction(finger - std::exchange(previous, finger));
        cursorPosition = Lerp(cursorPosition, cursorPosition * -direction, FrameTime() * cameraMovementSpeed);
        Log("{} {}", cursorPosition.x, cursorPosition.y);
        co_await NextFrame();
    }
}

}  // namespace holeshot
