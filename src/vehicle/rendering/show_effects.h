#pragma once

#include "engine/gfx/camera.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/object.h"

// Cameras and lights that put a car on show.

namespace holeshot {

/// After a second, sweeps the camera from its start to its target while the view widens.
class CinemaController : public Component {
public:
    explicit CinemaController(Camera& cam) : cam(cam) {}

    void SetStartPos() { camStartPos = cam->GetObject().Position(); }

    Vec3 camStartPos{0}, camTargetPos{0};
    /// The field of view, on its way to 40.
    float camFovMod = 40;
    float animationSpeed = 5;
    float gradientSpeed = 0;
    std::vector<Ref<Renderer>> LEDs;

    bool haveStarted = false;
    bool isPlayingIntro = false;
    float animationSpeedModified = 0;
    float lightGradientTime = 0;
    std::vector<MaterialPtr> LEDmat;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Task<> StartCamera();
    Task<> Cooldown(float seconds);

    Ref<Camera> cam;
};

/// Steps a light strip through a pattern.
class LightTechHandler : public Component {
public:
    explicit LightTechHandler(Renderer& rend) : rend(rend) {}

    void StartLightAnimation();

    /// Seconds a step.
    float animSpeed = 0.5f;
    std::vector<Vec2> animationFloats;

protected:
    void OnStart() override { StartLightAnimation(); }

private:
    Task<> Animate();

    Ref<Renderer> rend;
    Task<> animation;
};

/// Shows one texture after another on a material.
class texShuffler : public Component {
public:
    void Shuffle();
    void ClearArray() { textures.clear(); }

    std::vector<TexturePtr> textures;
    MaterialPtr material;
    int index = 0;

protected:
    void OnQuit() override { material->SetTexture("_MainTex", nullptr); }
};

/// Streams the pictures under a label into the shuffler on the same object.
class VehicleTexLoaderStreamed : public Component {
public:
    Task<> GetStreamedTextures();
    void ReleaseStreamedTextures();

    std::string vehicleAssetLabelReference;

private:
    /// Keeps them loaded.
    std::optional<std::vector<TexturePtr>> handle;
};

/// Switches the camera among its children on just long enough to picture its second child.
class VehiclePreviewRenderer : public Component {
public:
    Task<> RenderPrev();

    float renderTime = 0.5f;
    Ref<Object> previewVehicle;
    Ref<Camera> vehicleCamera;

protected:
    void OnCreate() override;
    void OnStart() override { RenderPrev(); }
};

/// Keeps level with its target, and moves on by `offset.x` each frame.
class DEV_CameraFollowObjXY : public Component {
public:
    Ref<Object> target;
    Vec2 offset{0};

protected:
    void OnFrame() override;
};

}  // namespace holeshot
