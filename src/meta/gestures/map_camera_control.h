#pragma once

#include "engine/gfx/camera.h"
#include "engine/ui/widget.h"

namespace holeshot {

/// Pans its object over the ground with the first finger, within a rectangle.
class MapCameraControl : public Component {
public:
    /// World units for each pixel.
    float sensitivity = 0.1f;
    float minX = -10, maxX = 10;
    float minZ = -10, maxZ = 10;

    /// As near to there as the rectangle allows, at the same height.
    void MoveTo(Vec3 position);

protected:
    void OnFrame() override;
};

/// Keeps an interface element standing on the point where this object is seen.
class Track3DPoint : public Component {
public:
    Track3DPoint(Camera& cam, Widget& uiButton) : cam(cam), uiButton(uiButton) {}

protected:
    void OnLateFrame() override;

private:
    Ref<Camera> cam;
    Ref<Widget> uiButton;
};

}  // namespace holeshot
