#pragma once

#include "engine/gfx/renderer.h"
#include "engine/scene/object.h"
#include "vehicle/rendering/layered_body.h"

namespace holeshot {

using AvatarTextures = VehicleTextures;

/// Bakes an avatar's clothes into one sheet, as a car's kit is baked, and shows it on its object's renderer.
class AvatarRenderer : public LayeredBody {
public:
    void Refresh();

    MaterialPtr vehicleMaterial;

private:
    /// Before it is first drawn: a figure that waits hidden for its player bakes nothing until it shows.
    void OnStart() override { Refresh(); }
};

/// Steps through the sheet's frames: 0 stands, and 1 to 6 walk.
class Avatar_AnimatioinControl : public Component {
public:
    /// The share of the sheet's width that a frame takes.
    static constexpr float kFrameWidth = 0.1f;

    void StartWalking();
    /// The stride is finished first.
    void StopWalking() { isWalking = false; }

    Ref<Renderer> rend;
    int currentFrame = 0;
    /// Seconds that each frame shows beyond a tenth.
    float animationSpeed = 0;
    bool isWalking = false;

private:
    Task<> Walk();

    Task<> walk;
};

/// Makes a figure walk while it moves, and face the way that it goes, whoever moves it.
class AvatarGait : public Component {
public:
    Ref<Avatar_AnimatioinControl> animation;

private:
    void OnStart() override { lastPosition = GetObject().Position(); }
    void OnLateFrame() override;

    Vec3 lastPosition{0};
};

}  // namespace holeshot
