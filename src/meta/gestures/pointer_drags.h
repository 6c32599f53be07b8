#pragma once

#include "engine/gfx/camera.h"
#include "engine/ui/widget.h"

namespace holeshot {

/// Drags a camera over the ground, so that the point which the finger took hold of stays under it.
class CameraMovement : public Component {
public:
    explicit CameraMovement(Camera& camera) : camera(camera) {}

    /// Where the camera may go, so that a room's walls stay round it.
    Vec3 minPosition{-kInfinity}, maxPosition{kInfinity};

protected:
    void OnLateFrame() override;

private:
    /// Nothing above the horizon.
    std::optional<Vec3> GroundUnder(Vec2 screenPoint) const;

    Ref<Camera> camera;
};

/// Measures the first finger's drag.
class InputCursorDrag : public Component {
public:
    /// Since the press, as shares of the screen's width and height.
    Vec2 drag{0};

protected:
    void OnFrame() override;
};

/// Measures the pitch of a row of buttons.
class ScrollRectSnap : public Component {
public:
    std::vector<Ref<Widget>> buttons;
    std::vector<float> distance;
    int buttonDistance = 0;

protected:
    void OnStart() override;
};

}  // namespace holeshot
