/*
 * Gives an avatar its own material for its baked clothes, and animates it by shifting the offset
 * into a sheet of frames. On each late frame the gait compares the object's position with the last
 * one and starts or stops the walk. The walk is a coroutine that outlives the stop until its
 * stride is back at frame 0.
 */
#include "lobby/meet/avatar.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

void AvatarRenderer::Refresh() {
    vehicleMaterial = GetEngine().graphics.CreateMaterial("Shader Graphs/vehicleLit", "m_vehicle (Instance)");
    if (auto* renderer = GetObject().Get<MeshRenderer>()) renderer->material = vehicleMaterial;
    UpdateTextures();
    StartDecoding();
    BakeLayers();
    ShowBakeOn(vehicleMaterial.get(), BakedMaps::Body);
}

void Avatar_AnimatioinControl::StartWalking() {
    if (isWalking) return;
    // One that is still finishing its stride would walk on beside the new one, at twice the pace.
    walk.Stop();
    walk = Walk();
}

Task<> Avatar_AnimatioinControl::Walk() {
    constexpr int kLastFrame = 6;
    constexpr float kShortestFrame = 0.1f;
    Log("Already animating...");
    isWalking = true;
    while (isWalking || currentFrame > 0) {
        // After frame 6 a walk goes on at 1, and a stopped one ends at 0: stopped at frame 4, it
        // still shows 5, 6 and 0.
        const int afterLast = isWalking ? 1 : 0;
        co_await Wait(animationSpeed + kShortestFrame);
        currentFrame = currentFrame < kLastFrame ? currentFrame + 1 : afterLast;
        rend->material->SetFloat("_FrameOffset", static_cast<float>(currentFrame) * kFrameWidth);
        co_await NextFrame();
    }
}

void AvatarGait::OnLateFrame() {
    constexpr float kSlowestWalk = 0.4f;
    const Vec3 position = GetObject().Position();
    const Vec3 step = position - std::exchange(lastPosition, position);
    // A speed times the frame time, so that the frame rate does not matter: in a frame of 0.1
    // seconds, a step must exceed 0.04.
    const float shortestStep = kSlowestWalk * FrameTime();
    glm::length(step) > shortestStep ? animation->StartWalking() : animation->StopWalking();
    if (std::abs(step.x) > shortestStep) GetObject().SetLocalScale({step.x < 0 ? -1 : 1, 1, 1});
}

}  // namespace holeshot
