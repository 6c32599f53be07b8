#include "engine/gfx/stage.h"

#include <tuple>

#include "engine/gfx/camera.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/object.h"

namespace holeshot {

struct KeptPicture {
    std::vector<Vertex> vertices;
    std::vector<uint64_t> inputs;
    TexturePtr picture;
    bool painted = false;
};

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

/// The same triangles, moved by no more than a body settling on its springs: far less than a pixel at any distance.
bool HeldStill(const std::vector<Vertex>& before, const std::vector<Vertex>& now) {
    constexpr float kStill = 1e-3f;
    return std::ranges::equal(before, now, [](const Vertex& a, const Vertex& b) {
        return a.uv == b.uv && a.color == b.color &&
               glm::all(glm::lessThan(glm::abs(a.position - b.position), Vec3(kStill)));
    });
}

/// How many of the target's pixels the triangles cover, at most; both sides count.
float CoveredPixels(const std::vector<Vertex>& vertices, const glm::mat4& toClip, Vec2i targetSize) {
    float pixels = 0;
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        Vec2 corners[3];
        for (int k = 0; k < 3; ++k) {
            const glm::vec4 clip = toClip * glm::vec4(vertices[i + k].position, 1);
            // Across the camera's plane it may cover anything.
            if (clip.w <= 0) return kInfinity;
            corners[k] = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(targetSize);
        }
        const Vec2 a = corners[1] - corners[0], b = corners[2] - corners[0];
        pixels += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return pixels;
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

    const glm::mat4 toClip = camera.WorldToClip(eye);
    const Vec2i targetSize = target ? target->Size() : graphics.ScreenSize();
    list.Clear();
    for (const auto& [renderer, pose, distance] : visible) {
        if (renderer->material->GetShader().keptSize != Vec2i(0)) {
            AddKept(*renderer, pose, eye, toClip, targetSize);
        } else {
            renderer->Emit(list.With({renderer->material.get(), renderer->texture.get()}), pose, eye);
        }
    }
    if (camera.clearColor) graphics.Clear(target, *camera.clearColor);
    graphics.Draw(list, toClip, target);
}

void Stage::AddKept(const Renderer& renderer, const Pose& pose, const Pose& eye, const glm::mat4& toClip,
                    Vec2i targetSize) {
    const DrawList::Look look{renderer.material.get(), renderer.texture.get()};
    scratch.Clear();
    renderer.Emit(scratch.With(look), pose, eye);
    std::vector<uint64_t> inputs = graphics.Inputs(look);

    if (!renderer.kept) renderer.kept = std::make_shared<KeptPicture>();
    KeptPicture& kept = *renderer.kept;
    const bool unchanged = HeldStill(kept.vertices, scratch.mesh.vertices) && kept.inputs == inputs;
    if (!unchanged) {
        kept.vertices = scratch.mesh.vertices;
        kept.inputs = std::move(inputs);
        kept.painted = false;
    }
    // Painting the picture costs its texels, and showing it a cheap pass over the pixels: worth it for anything that
    // holds still for a frame, or that covers more pixels than the picture has.
    const Vec2i size = renderer.material->GetShader().keptSize;
    if (!kept.painted && (unchanged || CoveredPixels(kept.vertices, toClip, targetSize) > size.x * size.y)) {
        if (!kept.picture || kept.picture->Size() != size) kept.picture = Texture::Create(size.x, size.y);
        graphics.Clear(kept.picture.get(), kClear);
        graphics.Unwrap(scratch, *kept.picture);
        kept.painted = true;
    }
    const std::vector<Vertex>& now = scratch.mesh.vertices;
    if (!kept.painted) {
        kept.picture = nullptr;
        list.With(look).vertices.insert(list.mesh.vertices.end(), now.begin(), now.end());
        return;
    }
    if (!showKept) showKept = graphics.CreateMaterial("Sprite/Premultiplied");
    Mesh& out = list.With({showKept.get(), kept.picture.get()});
    for (Vertex vertex : now) {
        // The vertices' colours are in the picture already.
        vertex.color = kWhite.ToPixel();
        out.vertices.push_back(vertex);
    }
}

}  // namespace holeshot
