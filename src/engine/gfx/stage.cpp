#include "engine/gfx/stage.h"

#include <tuple>

#include "engine/gfx/camera.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/object.h"

namespace holeshot {
namespace {

struct Visible {
    auto Rank() const { return std::tuple(renderer->queue, -distance, renderer->order); }

    const Renderer* renderer;
    Pose pose;
    float distance;
};

/// `sphere` is in the camera's own space.
bool IsInView(const Sphere& sphere, const Camera& camera, Vec2 halfView) {
    const auto [center, radius] = sphere;
    if (center.z + radius < camera.nearClip || center.z - radius > camera.farClip) return false;
    const Vec2 reach =
        camera.orthographic ? halfView + radius : halfView * center.z + radius * glm::sqrt(1.0f + halfView * halfView);
    return std::abs(center.x) <= reach.x && std::abs(center.y) <= reach.y;
}

}  // namespace

void Stage::DrawAll() {
    const Vec2i screen = graphics.ScreenSize();
    const Vec2i scaled = glm::max(Vec2i(Vec2(screen) * graphics.RenderScale()), 1);
    if (scaled == screen) {
        scaledScreen = nullptr;
    } else if (!scaledScreen || scaledScreen->Size() != scaled) {
        scaledScreen = Texture::Create(scaled.x, scaled.y);
    }

    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::tuple(!camera->target, camera->order); });
    for (const Camera* camera : cameras) Draw(*camera, camera->target ? camera->target.get() : scaledScreen.get());

    if (cameras.empty() || cameras.back()->target) {
        graphics.Clear(nullptr, kBlack);
    } else if (scaledScreen) {
        graphics.Stretch(*scaledScreen, nullptr);
    }
}

void Stage::Draw(const Camera& camera, Texture* target) {
    const Pose eye = camera.GetObject().DrawnPose();
    const Vec2 halfView = camera.HalfView();
    // Level with the ground, so that a picture's height does not change its place in the order.
    const Vec3 ahead = Direction(eye.rotation * kForward * Vec3(1, 0, 1));

    std::vector<Visible> visible;
    for (const Renderer* renderer : renderers) {
        const Object& object = renderer->GetObject();
        if (!renderer->material || !(camera.layerMask >> object.layer & 1)) continue;
        if (renderer->minQuality > graphics.QualityLevel()) continue;
        const Pose pose = object.DrawnPose();
        Sphere bounds = renderer->Bounds(pose);
        bounds.center = glm::conjugate(eye.rotation) * (bounds.center - eye.position);
        if (!IsInView(bounds, camera, halfView)) continue;
        const Vec3 place = renderer->sortAnchor ? renderer->sortAnchor->Position() : object.Position();
        visible.push_back({renderer, pose, renderer->queue == RenderQueue::Standing ? glm::dot(place, ahead) : 0});
    }
    std::ranges::stable_sort(visible, {}, &Visible::Rank);

    list.Clear();
    for (const auto& [renderer, pose, distance] : visible) {
        renderer->Emit(list.With({renderer->material.get(), renderer->texture.get()}), pose, eye);
    }
    if (camera.clearColor) graphics.Clear(target, *camera.clearColor);
    graphics.Draw(list, camera.WorldToClip(eye), target);
}

}  // namespace holeshot
