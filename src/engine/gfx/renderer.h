#pragma once

#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/pose.h"

namespace holeshot {

/// The world is flat pictures, so it is painted in order and needs no depth buffer: queue after queue, what stands
/// from far to near, and then by each renderer's `order`.
enum class RenderQueue { Sky, Floor, OnFloor, Standing };

/// Makes everything below it count as standing where this object stands, so that a car is painted as one thing.
class SortGroup : public Component {};

struct Sphere {
    Vec3 center{0};
    float radius = 0;
};

/// Something that cameras draw.
class Renderer : public Component {
public:
    /// Around everything that Emit adds.
    virtual Sphere Bounds(const Pose& pose) const = 0;
    /// Adds its triangles, in world space.
    virtual void Emit(Mesh& out, const Pose& pose, const Pose& camera) const = 0;

    /// Nothing is drawn without one.
    MaterialPtr material;
    /// Takes the place of the material's "_MainTex", so that many pictures can share a material.
    TexturePtr texture;
    RenderQueue queue = RenderQueue::Standing;
    int order = 0;
    /// A detail that lower quality levels leave out.
    int minQuality = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Stage;

    /// Whose place decides how far away it is.
    const Object* sortAnchor = nullptr;
    /// What a dear shader painted for it, while it holds.
    mutable std::shared_ptr<struct KeptPicture> kept;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(Mesh mesh, MaterialPtr material = nullptr, TexturePtr texture = nullptr);

    void SetMesh(Mesh value);
    const Mesh& GetMesh() const { return mesh; }

    Sphere Bounds(const Pose& pose) const override;
    void Emit(Mesh& out, const Pose& pose, const Pose& camera) const override;

    /// Multiplies the vertices' colours.
    Color color = kWhite;

private:
    Mesh mesh;
    Sphere localBounds;
};

/// Throws its material along its forward onto the floor: shadows and glows.
class DecalProjector : public Renderer {
public:
    DecalProjector() { queue = RenderQueue::OnFloor; }

    Sphere Bounds(const Pose& pose) const override;
    void Emit(Mesh& out, const Pose& pose, const Pose& camera) const override;

    /// The box that it fills, centred on `pivot`. A floor outside the box gets nothing.
    Vec3 size{1};
    Vec3 pivot{0, 0, 0.5f};
    float floorHeight = 0;
    Color color = kWhite;
};

}  // namespace holeshot
