#pragma once

#include "engine/scene/object.h"
#include "meta/gestures/touch_controls.h"

namespace holeshot {

/// Zooms a camera with two fingers, or pans it with the second.
class PinchDetection : public Component {
public:
    explicit PinchDetection(Object& cameraTransform) : cameraTransform(cameraTransform) {}

    void ToggleMode() { moveMode = !moveMode; }
    void ZoomStart();
    void ZoomEnd() { zoom.Stop(); }
    void BrushMoveStart();
    void BrushMoveEnd() { brushMove.Stop(); }
    void FingerPosStart() { tracksFinger = true; }
    void FingerPosEnd() { tracksFinger = false; }

    float cameraPinchSpeed = 10;
    float cameraMovementSpeed = 2;
    /// The box that the camera stays in, in its parent's space.
    Vec3 minPosition{-kInfinity}, maxPosition{kInfinity};
    Vec2 cursorPosition{0};
    /// Where a lone finger last was, as a share of the screen.
    Vec2 fingerPosition{0};
    /// Pans instead of zooming.
    bool moveMode = false;

protected:
    void OnEnable() override { touchControls.Enable(); }
    void OnDisable() override { touchControls.Disable(); }
    void OnStart() override;
    void OnFrame() override;

private:
    Task<> ZoomOrPan();
    Task<> MoveCursor();
    void Nudge(Vec3 localDirection, float speed);

    Ref<Object> cameraTransform;
    TouchControls touchControls;
    Task<> zoom, brushMove;
    bool tracksFinger = false;
};

}  // namespace holeshot
