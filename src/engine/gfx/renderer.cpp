/*
 * Keeps enabled renderers in the stage's list and turns each into world-space triangles with a
 * sphere to bound them. Emit only appends to the mesh it is given, so several renderers can fill
 * one.
 */
#include "engine/gfx/renderer.h"

#include "engine/engine.h"

namespace holeshot {
namespace {

// The largest axis keeps a sphere big enough under uneven scaling, and abs makes mirrored scales
// count: (-2, 1, 1) gives 2.
float LargestScale(const Pose& pose) {
    const Vec3 scale = glm::abs(pose.scale);
    return std::max({scale.x, scale.y, scale.z});
}

}  // namespace

void Renderer::OnEnable() {
    const SortGroup* group = GetObject().GetInParents<SortGroup>();
    sortAnchor = group ? &group->GetObject() : nullptr;
    GetEngine().stage.renderers.push_back(this);
}

void Renderer::OnDisable() { std::erase(GetEngine().stage.renderers, this); }

MeshRenderer::MeshRenderer(Mesh mesh, MaterialPtr material, TexturePtr texture) {
    SetMesh(std::move(mesh));
    this->material = std::move(material);
    this->texture = std::move(texture);
}

void MeshRenderer::SetMesh(Mesh value) {
    mesh = std::move(value);
    Vec3 low(kInfinity), high(-kInfinity);
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // Half the box's diagonal: corners (0, 0, 0) and (2, 4, 4) give centre (1, 2, 2) and radius 3.
    // Without vertices the infinities would give no usable sphere.
    localBounds = mesh.vertices.empty() ? Sphere{} : Sphere{(low + high) / 2.0f, glm::distance(low, high) / 2};
}

Sphere MeshRenderer::Bounds(const Pose& pose) const {
    return {pose.Apply(localBounds.center), localBounds.radius * LargestScale(pose)};
}

void MeshRenderer::Emit(Mesh& out, const Pose& pose, const Pose&) const {
    for (const Vertex& vertex : mesh.vertices) {
        const Pixel tinted = color == kWhite ? vertex.color : (Color::From(vertex.color) * color).ToPixel();
        out.vertices.push_back({pose.Apply(vertex.position), vertex.uv, tinted});
    }
}

Sphere DecalProjector::Bounds(const Pose& pose) const {
    return {pose.Apply(pivot), glm::length(size) * LargestScale(pose)};
}

void DecalProjector::Emit(Mesh& out, const Pose& pose, const Pose&) const {
    const Vec3 beam = pose.rotation * kForward;
    if (std::abs(beam.y) < 0.01f) return;
    const Vec3 center = pose.Apply(pivot);
    // Signed distance along the beam: from height 3 straight down to a floor at 0 it is 3, so the
    // box must be at least 6 deep.
    const float reach = (floorHeight - center.y) / beam.y;
    if (std::abs(reach) > size.z * pose.scale.z / 2) return;

    const auto onFloor = [&](Vec3 localSide) {
        const Vec3 side = pose.Apply(localSide) - pose.position;
        // Slides the side along the beam until its height is 0: beam (0.6, -0.8, 0) turns (0.8,
        // 0.6, 0) into (1.25, 0, 0).
        return side - beam * (side.y / beam.y);
    };
    const Vec3 across = onFloor(kRight * size.x), up = onFloor(kUp * size.y);
    out.AddQuad(center + beam * reach - (across + up) / 2.0f, across, up, kWholeTexture, color);
}

}  // namespace holeshot
