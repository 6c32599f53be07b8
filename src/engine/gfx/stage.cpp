#include "engine/gfx/stage.h"

#include <cstring>
#include <optional>
#include <tuple>

#include "engine/gfx/camera.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/object.h"

namespace holeshot {

struct KeptPicture {
    std::vector<Vertex> vertices;
    std::vector<uint64_t> inputs;
    TexturePtr picture;
    /// With the streak everywhere, beside `picture` without it, for a shader whose layers are shown by another.
    TexturePtr streaked;
    /// Shows the two.
    MaterialPtr showLayers;
    bool painted = false;
    bool layered = false;
    /// The round of drawing in which it was last shown.
    uint64_t shownInRound = 0;
    /// How many frames running it would have painted the same.
    int unchangedFrames = 0;
    /// Drawn as it is the last time it was shown, rather than from the picture.
    bool shownDrawn = true;
};

/// What a camera drew first the last time, while it holds still: the target as it stood after those batches.
struct KeptStart {
    /// A picture of the first batches.
    struct Level {
        /// How many batches it holds; none when it holds nothing.
        size_t held = 0;
        TexturePtr picture;
    };

    /// One a batch, of the last frame.
    std::vector<uint64_t> batches;
    glm::mat4 toClip{0};
    /// The start as last kept, and under it the start that held through the last change after it: a choice that
    /// changes one thing in front of a still room is drawn from there rather than from the clear.
    Level top, under;
    /// Whether the top is what held through a change, to go under once the start reaches past it again.
    bool topOutlastedChange = false;
    /// How many batches drew the same in the last frame as in the frame before.
    size_t still = 0;
    /// The picture that the target last held and nothing more, and the target's version then.
    const Texture* shownPicture = nullptr;
    uint64_t shownVersion = 0;
    /// Frames running that kept pictures waited and the start did not hold all: once something drawn for this camera
    /// plainly changes from frame to frame, kept pictures are painted and shown as anywhere else.
    int heldShort = 0;
    bool showsPainted = false;
};

namespace {

/// Adds to a hash, eight bytes at a time: the vertices of a whole world are mixed in every frame.
uint64_t Mix(uint64_t hash, const void* data, size_t size) {
    for (size_t at = 0; at < size; at += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, static_cast<const char*>(data) + at, std::min(sizeof word, size - at));
        hash = (hash ^ word) * 0x9e3779b97f4a7c15u;
        hash ^= hash >> 29;
    }
    return hash;
}

template <class T>
uint64_t Mix(uint64_t hash, const T& value) {
    return Mix(hash, &value, sizeof value);
}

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

/// The same texels, painted the same, wherever the triangles have moved: enough for a shader that does not read where
/// they stand.
bool SamePaint(const std::vector<Vertex>& before, const std::vector<Vertex>& now) {
    return std::ranges::equal(before, now,
                              [](const Vertex& a, const Vertex& b) { return a.uv == b.uv && a.color == b.color; });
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
        // Stretched over the screen at a third of the cost of converting each pixel.
        scaledScreen->screenOrder = true;
    }

    // A picture that only this list holds is free, its camera gone; one that no camera takes within a second goes too,
    // but while no camera holds one, one stays: a scene that keeps no start would leave the next to make a new one.
    constexpr int kSpareFrames = 60;
    for (auto& [picture, unused] : startPictures) unused = picture.use_count() == 1 ? unused + 1 : 0;
    bool oneStays = std::ranges::none_of(startPictures, [](const SparePicture& spare) { return spare.unused == 0; });
    std::erase_if(startPictures, [&](const SparePicture& spare) {
        return spare.unused > kSpareFrames && !std::exchange(oneStays, false);
    });

    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::tuple(!camera->target, camera->order); });
    ++round;
    for (const Camera* camera : cameras) Draw(*camera, camera->target ? camera->target.get() : scaledScreen.get());
    // A car that has driven out of sight lets go of its layers, twice a picture's worth for each of its parts.
    for (const Renderer* renderer : renderers) {
        KeptPicture* kept = renderer->kept.get();
        if (kept && kept->layered && kept->shownInRound != round) *kept = {};
    }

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
    // Under a still camera whose start is kept, what was drawn as it is is already in that start: showing a picture
    // painted meanwhile would change the batches, and redraw the whole view each frame until the last is painted.
    const KeptStart* start = camera.keptStart.get();
    const bool keepsDrawn = target && camera.clearColor && start && start->toClip == toClip && !start->showsPainted;
    // Nor is anything painted until the start holds it all, which those frames' whole redraws make dear enough.
    const bool paints = !keepsDrawn || (start->top.held > 0 && start->top.held == start->batches.size());
    bool anyKept = false;
    list.Clear();
    for (const auto& [renderer, pose, distance] : visible) {
        if (renderer->material->GetShader().keptSize != Vec2i(0)) {
            AddKept(*renderer, pose, eye, toClip, targetSize, keepsDrawn, paints);
            anyKept = true;
        } else {
            renderer->Emit(list.With({renderer->material.get(), renderer->texture.get()}), pose, eye);
        }
    }
    const size_t held = DrawStart(camera, target, toClip);
    // The first frames of a scene may still change as its pictures arrive.
    constexpr int kHeldShort = 3;
    if (keepsDrawn && anyKept) {
        KeptStart& kept = *camera.keptStart;
        kept.heldShort = held < list.batches.size() ? kept.heldShort + 1 : 0;
        kept.showsPainted = kept.heldShort >= kHeldShort;
    }
    graphics.Draw(list, toClip, target, held);
}

size_t Stage::DrawStart(const Camera& camera, Texture* target, const glm::mat4& toClip) {
    // Without a clear, what it draws depends on what the cameras before it left.
    if (!camera.clearColor) return 0;
    // A clear under a view that covers it all would cost a pass over the target for nothing.
    const auto clear = [&] {
        if (!camera.coversTargetFrom || graphics.QualityLevel() < *camera.coversTargetFrom)
            graphics.Clear(target, *camera.clearColor);
    };
    // The screen is drawn as it is, since it cannot be copied.
    if (!target) {
        clear();
        return 0;
    }
    if (!camera.keptStart) camera.keptStart = std::make_shared<KeptStart>();
    KeptStart& kept = *camera.keptStart;
    // A camera on the move holds nothing still, and is spared looking.
    if (toClip != kept.toClip) {
        kept = {.toClip = toClip};
        clear();
        return 0;
    }

    // Everything that a batch's pixels follow from: what was drawn before it, its look and triangles, what its shader
    // reads, and where the camera stands.
    uint64_t hash = Mix(Mix(Mix(0xcbf29ce484222325u, toClip), target->Size()), *camera.clearColor);
    std::vector<uint64_t> batches;
    for (size_t i = 0; i < list.batches.size(); ++i) {
        const DrawList::Look& look = list.batches[i].look;
        // A shader that moves with time never holds still.
        const auto& uniforms = look.material->GetShader().uniforms;
        if (std::ranges::find(uniforms, Shader::Uniform::Role::Time, &Shader::Uniform::role) != uniforms.end()) break;
        const size_t from = list.batches[i].firstVertex;
        const size_t to = i + 1 < list.batches.size() ? list.batches[i + 1].firstVertex : list.mesh.vertices.size();
        hash = Mix(hash, list.mesh.vertices.data() + from, (to - from) * sizeof(Vertex));
        hash = Mix(Mix(Mix(hash, look.material), look.texture), look.clip.value_or(Rect{Vec2(-1), Vec2(-1)}));
        for (const uint64_t input : graphics.Inputs(look)) hash = Mix(hash, input);
        batches.push_back(hash);
    }
    const size_t still = std::ranges::mismatch(batches, kept.batches).in1 - batches.begin();
    const size_t count = batches.size();
    kept.batches = std::move(batches);
    const size_t stillBefore = std::exchange(kept.still, still);

    const auto holds = [&](const KeptStart::Level& level) {
        return level.held > 0 && level.held <= still && level.picture->Size() == target->Size();
    };
    const bool changed = kept.top.held > still;
    if (!holds(kept.under)) kept.under.held = 0;
    const KeptStart::Level* shown = holds(kept.top) ? &kept.top : kept.under.held > 0 ? &kept.under : nullptr;
    if (shown) {
        // A target that nothing has drawn into since holds the picture already, and a copy of the screen's size is
        // dear.
        const bool holdsAlready =
            shown->held == still && shown->picture.get() == kept.shownPicture && target->Version() == kept.shownVersion;
        // Drawn rather than copied: the renderer's threads fill a quad, where a copy of the same size runs on this one.
        if (!holdsAlready) graphics.Cover(*shown->picture, target);
        if (shown->held == still) {
            kept.shownPicture = shown->picture.get();
            kept.shownVersion = target->Version();
        }
    } else {
        clear();
    }
    const size_t from = shown ? shown->held : 0;
    if (changed) kept.top.held = 0;
    if (still == from) return still;
    // A start that grows frame by frame, as a choice's new pictures are painted, is kept once it stops growing.
    if (!changed && still != count && still != stillBefore) {
        graphics.Draw(list, toClip, target, from, still);
        return still;
    }
    // Batches that drew the same two frames running are likely to go on doing so; what outlasted a change, the more.
    if (shown == &kept.top && kept.topOutlastedChange) std::swap(kept.top, kept.under);
    kept.topOutlastedChange = changed;
    KeptStart::Level& top = kept.top;
    if (!top.picture || top.picture->Size() != target->Size()) top.picture = StartPicture(*target);
    graphics.Draw(list, toClip, target, from, still);
    graphics.Copy(*target, top.picture.get());
    top.held = still;
    kept.shownPicture = top.picture.get();
    kept.shownVersion = target->Version();
    return still;
}

TexturePtr Stage::StartPicture(const Texture& target) {
    for (auto& [picture, unused] : startPictures) {
        if (unused > 0 && picture->Size() == target.Size() && picture->screenOrder == target.screenOrder) {
            unused = 0;
            return picture;
        }
    }
    TexturePtr& picture = startPictures.emplace_back(Texture::CreateToFill(target.Width(), target.Height()), 0).picture;
    // Copied to and fro as it stands.
    picture->screenOrder = target.screenOrder;
    return picture;
}

void Stage::AddKept(const Renderer& renderer, const Pose& pose, const Pose& eye, const glm::mat4& toClip,
                    Vec2i targetSize, bool keepsDrawn, bool paints) {
    const DrawList::Look look{renderer.material.get(), renderer.texture.get()};
    scratch.Clear();
    renderer.Emit(scratch.With(look), pose, eye);
    std::vector<uint64_t> inputs = graphics.Inputs(look);

    if (!renderer.kept) renderer.kept = std::make_shared<KeptPicture>();
    KeptPicture& kept = *renderer.kept;
    const Shader& shader = renderer.material->GetShader();
    const bool sameInputs = kept.inputs == inputs;
    const bool still = sameInputs && HeldStill(kept.vertices, scratch.mesh.vertices);
    // On the move, a shader whose layers are shown by another keeps them, which hold wherever it goes.
    const bool layered = shader.keptShownBy && !still;
    // What does not read where it stands paints the same as it moves.
    const bool unchanged =
        still || (sameInputs && (!shader.readsWorld || layered) && SamePaint(kept.vertices, scratch.mesh.vertices));
    kept.unchangedFrames = unchanged ? kept.unchangedFrames + 1 : 0;
    // A single picture has the streak where the car stood.
    if (!unchanged || (layered && !kept.layered)) {
        kept.vertices = scratch.mesh.vertices;
        kept.inputs = std::move(inputs);
        kept.painted = false;
    }
    // Painting the picture costs its texels, and showing it a cheap pass over the pixels: worth it for anything that
    // holds still for a frame, or that covers more pixels than the picture has. On the move, a frame without a physics
    // step leaves what follows the wheels as it was, so only two such frames running are taken as lasting.
    const Vec2i size = shader.keptSize;
    const bool lasting = still || kept.unchangedFrames >= 2;
    const int layers = layered ? 2 : 1;
    // What covers more pixels than its picture has texels is cheaper painted and shown than drawn, even held in a
    // start.
    std::optional<bool> paysAtOnce;
    const auto pays = [&] {
        if (!paysAtOnce) paysAtOnce = CoveredPixels(kept.vertices, toClip, targetSize) > layers * size.x * size.y;
        return *paysAtOnce;
    };
    if (!kept.painted && ((lasting && paints) || pays()) && graphics.MayUnwrap({size.x, layers * size.y})) {
        if (!kept.picture || kept.picture->Size() != size) kept.picture = Texture::Create(size.x, size.y);
        if (layered) {
            if (!kept.streaked) kept.streaked = Texture::Create(size.x, size.y);
            graphics.Unwrap(scratch, kept.picture, 0);
            graphics.Unwrap(scratch, kept.streaked, 1);
        } else {
            kept.streaked = nullptr;
            graphics.Unwrap(scratch, kept.picture);
        }
        kept.layered = layered;
        kept.painted = true;
    }
    const std::vector<Vertex>& now = scratch.mesh.vertices;
    const bool drawn = !kept.painted || (keepsDrawn && still && kept.shownDrawn && !pays());
    kept.shownDrawn = drawn;
    if (drawn) {
        if (!kept.painted) kept.picture = kept.streaked = nullptr;
        list.With(look).vertices.insert(list.mesh.vertices.end(), now.begin(), now.end());
        return;
    }
    if (!showKept) showKept = graphics.CreateMaterial("Sprite/Premultiplied");
    const Material* show = showKept.get();
    if (kept.layered) {
        if (!kept.showLayers) {
            kept.showLayers = graphics.CreateMaterial(shader.keptShownBy->name);
            kept.showLayers->SetFloat("_Spacing", shader.keptStreak.x);
            kept.showLayers->SetFloat("_Width", shader.keptStreak.y);
        }
        kept.showLayers->SetTexture("_Streaked", kept.streaked);
        show = kept.showLayers.get();
    }
    kept.shownInRound = round;
    Mesh& out = list.With({show, kept.picture.get()});
    for (Vertex vertex : now) {
        // The vertices' colours are in the picture already.
        vertex.color = kWhite.ToPixel();
        out.vertices.push_back(vertex);
    }
}

}  // namespace holeshot
