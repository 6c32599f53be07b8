#include "scenes/sets/scenery.h"

#include "engine/engine.h"

namespace holeshot {
namespace {

/// How far a backdrop goes on beyond its picture, in picture heights.
constexpr float kSkyAbove = 2, kSkirtBelow = 0.2f;

/// A quad that is ready to be put down, any number of times. Its origin is halfway along its width.
struct Piece {
    TexturePtr texture;
    Flat::Kind kind;
    RenderQueue queue;
    float width;
    Mesh mesh;
};

/// The strips of a picture `size` wide and high that hold something. Its origin is halfway along its bottom edge.
Mesh Hugging(const Texture& picture, Vec2 size) {
    Mesh mesh;
    const Vec2 texels = picture.Size();
    int from = 0;
    for (const Vec2i rows : picture.FilledRows()) {
        const int to = std::min(from + Texture::kFilledColumn, picture.Width());
        if (rows[0] < rows[1]) {
            const Rect uv{Vec2(from, rows[0]) / texels, Vec2(to, rows[1]) / texels};
            mesh.AddQuad(Vec3(size * uv.min - Vec2(size.x / 2, 0), 0), kRight * size.x * uv.Size().x,
                         kUp * size.y * uv.Size().y, uv);
        }
        from = to;
    }
    return mesh;
}

/// `rows` is the part of the picture's height that is shown, where 0 to 1 is all of it.
Piece Upright(const Object& parent, const Flat& flat, RenderQueue queue, Vec2 rows = {0, 1}) {
    const TexturePtr texture = parent.GetEngine().pictures.Get(flat.picture);
    const Vec2 size = Vec2(texture->Size()) / flat.pixelsPerUnit;
    if (flat.sparse || flat.kind == Flat::Kind::Light) {
        return {texture, flat.kind, queue, size.x, Hugging(*texture, size)};
    }
    return {texture, flat.kind, queue, size.x,
            Mesh().AddQuad({-size.x / 2, size.y * rows[0], 0}, kRight * size.x, kUp * size.y * (rows[1] - rows[0]),
                           {{0, rows[0]}, {1, rows[1]}})};
}

Piece Lying(const Object& parent, const Ground& ground, Flat::Kind kind, RenderQueue queue) {
    const TexturePtr texture = parent.GetEngine().pictures.Get(ground.picture);
    const Vec2 size = Vec2(texture->Size()) / ground.pixelsPerUnit;
    const float depth = ground.farZ - ground.nearZ;
    return {texture, kind, queue, size.x,
            Mesh().AddQuad({-size.x / 2, 0, 0}, kRight * size.x, kForward * depth, {{0, 1 - depth / size.y}, {1, 1}})};
}

MeshRenderer& Put(Object& parent, const Piece& piece, Vec3 position) {
    constexpr const char* kShaders[] = {"Sprite", "Sprite/Opaque", "Sprite/Additive"};
    const MaterialPtr material = parent.GetEngine().graphics.SharedMaterial(kShaders[static_cast<int>(piece.kind)]);
    auto& renderer =
        parent.AddChild(piece.texture->name, position).Add<MeshRenderer>(piece.mesh, material, piece.texture);
    renderer.queue = piece.queue;
    // Light is large and blended, so it is the first thing that a slow device can do without.
    if (piece.kind == Flat::Kind::Light) renderer.minQuality = 2;
    return renderer;
}

/// Each copy is an object of its own, so that those out of view cost nothing to draw.
void PutRow(Object& parent, const Piece& piece, Row row, float y, float z) {
    const float spacing = row.spacing > 0 ? row.spacing : piece.width;
    for (int i = 0; row.from + i * spacing < row.to; ++i) {
        Put(parent, piece, {row.from + i * spacing + piece.width / 2, y, z});
    }
}

}  // namespace

MeshRenderer& AddProp(Object& parent, const Flat& flat, Vec3 foot) {
    return Put(parent, Upright(parent, flat, RenderQueue::Standing), foot);
}

void AddProps(Object& parent, const Flat& flat, Row row, float z, float y) {
    PutRow(parent, Upright(parent, flat, RenderQueue::Standing), row, y, z);
}

void AddBackdrop(Object& parent, const std::string& picture, float pixelsPerUnit, Row row, float z, float y) {
    const Flat flat{picture, pixelsPerUnit, Flat::Kind::Solid};
    PutRow(parent, Upright(parent, flat, RenderQueue::Sky, {-kSkirtBelow, 1 + kSkyAbove}), row, y, z);
}

void AddFloor(Object& parent, const Ground& ground, Row row) {
    PutRow(parent, Lying(parent, ground, Flat::Kind::Solid, RenderQueue::Floor), row, 0, ground.nearZ);
}

void AddMarking(Object& parent, const Ground& paint, float x) {
    const Piece piece = Lying(parent, paint, Flat::Kind::Cutout, RenderQueue::Floor);
    Put(parent, piece, {x + piece.width / 2, 0, paint.nearZ}).order = 1;
}

}  // namespace holeshot
