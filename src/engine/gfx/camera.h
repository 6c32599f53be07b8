#pragma once

#include <glm/mat4x4.hpp>
#include <optional>

#include "engine/gfx/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/pose.h"

namespace holeshot {

/// Looks along its object's forward. While it runs, it draws every frame: to the screen, or to its target.
class Camera : public Component {
public:
    /// Draws into `target` now, running or not.
    void Render();

    /// Through a point of the screen, in pixels from the bottom left corner.
    Ray ScreenPointToRay(Vec2 point) const;
    /// Screen pixels in x and y; z is the distance ahead of the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    /// Half the view's width and height: at one unit ahead, or everywhere when orthographic.
    Vec2 HalfView() const;
    glm::mat4 WorldToClip(const Pose& pose) const;

    /// Vertical, in degrees.
    float fieldOfView = 30;
    bool orthographic = false;
    /// Half the view's height when orthographic, in its object's own scale.
    float orthographicSize = 5;
    /// On a screen narrower than this the view grows taller instead of losing its sides.
    float narrowestAspect = 16.0f / 9;
    float nearClip = 0.1f;
    float farClip = 2000;
    /// Nothing leaves what earlier cameras drew.
    std::optional<Color> clearColor = kBlack;
    /// From this quality level up, what it draws covers every pixel of its target, so the clear is left out.
    std::optional<int> coversTargetFrom;
    /// Layer 31 is for stages that only their own camera should see.
    uint32_t layerMask = ~(1u << 31);
    /// Lower first.
    int order = 0;
    TexturePtr target;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Stage;

    Vec2 TargetSize() const;

    mutable std::shared_ptr<struct KeptStart> keptStart;
};

}  // namespace holeshot
