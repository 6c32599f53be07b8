#pragma once

#include "engine/gfx/camera.h"
#include "engine/ui/widget.h"

namespace holeshot {

/// Keeps its widget over an object in the world, and hides it while that object is not there.
class NamePlate : public UiComponent {
public:
    Ref<Camera> camera;
    Ref<Object> target;
    Vec3 offset{0};

private:
    void OnLateFrame() override {
        GetWidget().hidden = !target->IsActiveInScene();
        GetWidget().SetScreenPosition(Vec2(camera->WorldToScreenPoint(target->Position() + offset)));
    }
};

}  // namespace holeshot
