/*
 * Puts a car on show, with coroutines for what waits and OnFrame for what moves. The intro's
 * coroutine only raises a flag; the next OnFrame lowers it, places the camera and starts the
 * sweep. The streamed loader and the shuffler must sit on the same object, as the loader fills the
 * list that Shuffle steps through.
 */
#include "vehicle/rendering/show_effects.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

void CinemaController::OnStart() {
    StartCamera();
    for (const Renderer* led : LEDs) LEDmat.push_back(led->material);
}

Task<> CinemaController::StartCamera() {
    Log("Starting camera");
    co_await Wait(1);
    haveStarted = true;
}

Task<> CinemaController::Cooldown(float seconds) {
    while (isPlayingIntro) {
        Log("Cooldown starting");
        co_await Wait(seconds);
        co_await NextFrame();
    }
}

void CinemaController::OnFrame() {
    constexpr float kFinalFieldOfView = 40;
    Object& camera = cam->GetObject();
    // The exchange lowers the flag as it is read, so the camera is put at its start once, not on
    // every frame.
    if (std::exchange(haveStarted, false)) {
        animationSpeedModified = animationSpeed;
        camera.SetPosition(camStartPos);
        isPlayingIntro = true;
        Cooldown(2);
    }
    if (!isPlayingIntro) return;
    lightGradientTime += gradientSpeed;
    if (lightGradientTime >= 1) lightGradientTime = 0;
    animationSpeedModified = Lerp(animationSpeedModified, animationSpeed * 10, FrameTime());
    // Covers a share of the remaining way, so the camera slows as it nears the target. At speed 5
    // and a frame of 0.02 s the share is 0.1.
    camera.SetPosition(Lerp(camera.Position(), camTargetPos, animationSpeed * FrameTime()));
    // Set before the step below, so the first frame of the intro shows the starting value of
    // camFovMod.
    cam->fieldOfView = camFovMod;
    camFovMod = Lerp(camFovMod, kFinalFieldOfView, animationSpeed * FrameTime() * 0.7f);
}

void LightTechHandler::StartLightAnimation() {
    Log("Starting light animation");
    // An earlier run is stopped first, or two loops would write the same two material values in
    // turn.
    animation.Stop();
    animation = Animate();
}

Task<> LightTechHandler::Animate() {
    for (size_t index = 0; !animationFloats.empty(); ++index) {
        co_await Wait(animSpeed);
        Log("Light animation step");
        // Wraps before the read: with three steps, index 3 becomes 0. As the wait comes first, the
        // first step shows only after animSpeed seconds.
        if (index >= animationFloats.size()) index = 0;
        rend->material->SetFloat("_AnimationFloatA", animationFloats.at(index).x);
        rend->material->SetFloat("_AnimationFloatB", animationFloats.at(index).y);
    }
}

void texShuffler::Shuffle() {
    if (textures.empty()) return;
    // Moves on before showing, so three textures from index 0 come as 1, 2, 0. The empty check
    // above also keeps this from dividing by zero.
    index = (index + 1) % static_cast<int>(textures.size());
    material->SetTexture("_MainTex", textures[index]);
}

Task<> VehicleTexLoaderStreamed::GetStreamedTextures() {
    handle = co_await GetEngine().pictures.Stream(vehicleAssetLabelReference);
    if (handle->empty()) Log("Texture didnt load");
    for (const TexturePtr& texture : *handle) {
        GetObject().Get<texShuffler>()->textures.push_back(texture);
        Log("Texture loaded: {}", texture->name);
    }
}

void VehicleTexLoaderStreamed::ReleaseStreamedTextures() {
    GetObject().Get<texShuffler>()->ClearArray();
    if (std::exchange(handle, std::nullopt)) Log("Released");
}

void VehiclePreviewRenderer::OnCreate() {
    vehicleCamera = GetObject().GetInChildren<Camera>();
    // Children count from 0, so the object needs at least two by the time it is created.
    previewVehicle = GetObject().Child(1);
    GetObject().name = "VehiclePreviewRenderer - " + previewVehicle->name;
    vehicleCamera->GetObject().SetActive(false);
}

Task<> VehiclePreviewRenderer::RenderPrev() {
    Log("Rendering Preview");
    vehicleCamera->GetObject().SetActive(true);
    co_await Wait(renderTime);
    vehicleCamera->GetObject().SetActive(false);
    Log("Preview Rendered");
}

void DEV_CameraFollowObjXY::OnFrame() {
    // x builds on the object's own position and so adds up frame by frame, while y is taken afresh
    // from the target and z stays.
    const Vec3 position = GetObject().Position();
    GetObject().SetPosition({position.x + offset.x, target->Position().y + offset.y, position.z});
}

}  // namespace holeshot
