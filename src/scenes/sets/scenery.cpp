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
    int minQuality = 0;
};

/// Empty texels that two neighbouring strips may take in to become one quad, which saves the renderer a setup.
constexpr int kJoinableWaste = 64;

/// The parts of a picture that hold something, as texture coordinates: a strip for each few columns, neighbours joined
/// while that wastes little.
std::vector<Rect> FilledStrips(const Texture& picture) {
    struct Strip {
        int from, to;
        Vec2i rows;
        int Area() const { return (to - from) * (rows[1] - rows[0]); }
    };
    std::vector<Strip> strips;
    int from = 0;
    for (const Vec2i rows : picture.FilledRows()) {
        const Strip strip{from, std::min(from + Texture::kFilledColumn, picture.Width()), rows};
        from = strip.to;
        if (rows[0] >= rows[1]) continue;
        if (!strips.empty() && strips.back().to == strip.from) {
            Strip& last = strips.back();
            const Strip joined{last.from, strip.to, {std::min(last.rows[0], rows[0]), std::max(last.rows[1], rows[1])}};
            if (joined.Area() - last.Area() - strip.Area() <= kJoinableWaste) {
                last = joined;
                continue;
            }
        }
        strips.push_back(strip);
    }
    const Vec2 texels = picture.Size();
    std::vector<Rect> uvs;
    for (const Strip& strip : strips)
        uvs.push_back({Vec2(strip.from, strip.rows[0]) / texels, Vec2(strip.to, strip.rows[1]) / texels});
    return uvs;
}

/// `rows` is the part of the picture's height that is shown, where 0 to 1 is all of it; a solid one's skirt goes on
/// below.
Piece Upright(const Object& parent, const Flat& flat, RenderQueue queue, Vec2 rows = {0, 1}) {
    const TexturePtr texture = parent.GetEngine().pictures.Get(flat.picture);
    const Vec2 size = Vec2(texture->Size()) / flat.pixelsPerUnit;
    if (flat.kind != Flat::Kind::Solid) {
        Mesh mesh;
        for (const Rect& uv : FilledStrips(*texture)) {
            mesh.AddQuad(Vec3(size * uv.min - Vec2(size.x / 2, 0), 0), kRight * size.x * uv.Size().x,
                         kUp * size.y * uv.Size().y, uv);
        }
        return {texture, flat.kind, queue, size.x, std::move(mesh), flat.minQuality};
    }
    Mesh mesh;
    mesh.AddQuad({-size.x / 2, size.y * rows[0], 0}, kRight * size.x, kUp * size.y * (rows[1] - rows[0]),
                 {{0, rows[0]}, {1, rows[1]}});
    // A quad of its own, so that the picture's texels land where they did without it.
    if (flat.skirt > 0) {
        const float bottomRow = (rows[0] * texture->Height() + 0.5f) / texture->Height();
        mesh.AddQuad({-size.x / 2, size.y * (rows[0] - flat.skirt), 0}, kRight * size.x, kUp * size.y * flat.skirt,
                     {{0, bottomRow}, {1, bottomRow}});
    }
    return {texture, flat.kind, queue, size.x, std::move(mesh), flat.minQuality};
}

/// The picture's top edge lies furthest away; a cutout is drawn as the strips of it that hold something.
Piece Lying(const Object& parent, const Ground& ground, Flat::Kind kind, RenderQueue queue) {
    const TexturePtr texture = parent.GetEngine().pictures.Get(ground.picture);
    const Vec2 size = Vec2(texture->Size()) / ground.pixelsPerUnit;
    const float depth = ground.farZ - ground.nearZ;
    const float nearRow = 1 - depth / size.y;
    const std::vector<Rect> whole{{{0, nearRow}, {1, 1}}};
    Mesh mesh;
    for (Rect uv : kind == Flat::Kind::Solid ? whole : FilledStrips(*texture)) {
        // Its bottom row goes on, as a solid picture's does.
        uv.min.y = uv.min.y == 0 ? nearRow : std::max(uv.min.y, nearRow);
        if (uv.min.y >= uv.max.y) continue;
        const float nearEdge = (uv.min.y - nearRow) * size.y;
        mesh.AddQuad({size.x * (uv.min.x - 0.5f), 0, nearEdge}, kRight * size.x * uv.Size().x,
                     kForward * size.y * uv.Size().y, uv);
    }
    return {texture, kind, queue, size.x, std::move(mesh)};
}

MeshRenderer& Put(Object& parent, const Piece& piece, Vec3 position) {
    constexpr const char* kShaders[] = {"Sprite", "Sprite/Opaque", "Sprite/Additive"};
    const MaterialPtr material = parent.GetEngine().graphics.SharedMaterial(kShaders[static_cast<int>(piece.kind)]);
    auto& renderer =
        parent.AddChild(piece.texture->name, position).Add<MeshRenderer>(piece.mesh, material, piece.texture);
    renderer.queue = piece.queue;
    // Light is large and blended, so it is the first thing that a slow device can do without.
    renderer.minQuality =
        piece.kind == Flat::Kind::Light ? std::max(piece.minQuality, Graphics::kLight) : piece.minQuality;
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

void AddBackdrop(Object& parent, const std::string& picture, float pixelsPerUnit, Row row, float z, float y,
                 int minQuality, bool footHidden, float hiddenShare) {
    const Flat flat{picture, pixelsPerUnit, Flat::Kind::Solid, minQuality};
    const Vec2 rows{footHidden ? hiddenShare : -kSkirtBelow, 1 + kSkyAbove};
    PutRow(parent, Upright(parent, flat, RenderQueue::Sky, rows), row, y, z);
}

void AddFloor(Object& parent, const Ground& ground, Row row) {
    PutRow(parent, Lying(parent, ground, Flat::Kind::Solid, RenderQueue::Floor), row, 0, ground.nearZ);
}

void AddMarking(Object& parent, const Ground& paint, float x) {
    const Piece piece = Lying(parent, paint, Flat::Kind::Cutout, RenderQueue::Floor);
    Put(parent, piece, {x + piece.width / 2, 0, paint.nearZ}).order = 1;
}

}  // namespace holeshot
