#include "engine/ui/graphic.h"

namespace holeshot {
namespace {

void AddRect(Mesh& mesh, const Rect& rect, const Rect& uv, Color color) {
    if (!rect.IsEmpty()) mesh.AddQuad({rect.min, 0}, kRight * rect.Size().x, kUp * rect.Size().y, uv, color);
}

/// `ring` is the band of the picture that holds something, in halves of its width: a fill of a ring shades only that
/// band, since every pixel of the hollow costs as much to blend as one of the ring.
void AddFan(Mesh& mesh, const Rect& rect, float share, Color color, Vec2 ring) {
    const auto at = [&](Vec2 uv) { return Vertex{{rect.min + rect.Size() * uv, 0}, uv, color.ToPixel()}; };
    const auto way = [](float turns) { return Vec2{-std::sin(turns * 2 * kPi), -std::cos(turns * 2 * kPi)}; };
    constexpr int kRoundSteps = 32;
    // Its sides lie outside the circle through its corners' middle.
    const float outward = 1 / std::cos(kPi / kRoundSteps);
    const bool round = ring[1] * outward < 1;
    const auto outer = [&](float turns) {
        const Vec2 to = way(turns);
        return at(0.5f + 0.5f * to * (round ? ring[1] * outward : 1 / std::max(std::abs(to.x), std::abs(to.y))));
    };
    const auto inner = [&](float turns) { return at(0.5f + 0.5f * way(turns) * ring[0]); };
    // In eighths around the square, so that every corner of it is a vertex.
    const float step = round ? 1.0f / kRoundSteps : 0.125f;
    for (float from = 0; from < share; from += step) {
        const float to = std::min(from + step, share);
        if (ring[0] <= 0) {
            mesh.vertices.insert(mesh.vertices.end(), {at(Vec2(0.5f)), outer(from), outer(to)});
        } else {
            mesh.vertices.insert(mesh.vertices.end(),
                                 {inner(from), outer(from), outer(to), inner(from), outer(to), inner(to)});
        }
    }
}

/// The part of the picture that holds something, in texture coordinates: the box around its strips, with a margin
/// for a filter that reads neighbouring texels, wide enough for the mipmap level that `shrink` calls for.
Rect FilledPart(const Texture& picture, float shrink) {
    const Vec2 texels = picture.Size();
    Vec2 low = texels, high{0};
    int from = 0;
    for (const Vec2i rows : picture.FilledRows()) {
        if (rows[0] < rows[1]) {
            low = glm::min(low, Vec2(from, rows[0]));
            high = glm::max(high, Vec2(std::min(from + Texture::kFilledColumn, picture.Width()), rows[1]));
        }
        from += Texture::kFilledColumn;
    }
    if (glm::any(glm::greaterThanEqual(low, high))) return {};
    const float margin = 4 * std::max(1.0f, shrink);
    return {glm::max(low - margin, Vec2(0)) / texels, glm::min(high + margin, texels) / texels};
}

}  // namespace

const Texture* Box::BuildMesh(const Brush& brush, Mesh& mesh) {
    const Rect& rect = brush.rect;
    const float largest = std::min(rect.Size().x, rect.Size().y) / 2;
    const int thickness = outline > 0 ? std::max(1, RoundHalfEven(outline * brush.pixelsPerUnit)) : 0;
    const int pixels =
        std::max(Truncate(std::min(radius, largest) * brush.pixelsPerUnit), thickness > 0 ? thickness + 1 : 0);
    const Rect uv = brush.atlas.RoundedSquare(pixels, thickness);

    // Nine patches: the corners as drawn, and the middle texels stretched between them.
    const float corner = static_cast<float>(pixels) / brush.pixelsPerUnit;
    const Vec2 cornerUv = uv.Size() * (static_cast<float>(pixels) / static_cast<float>(2 * pixels + 2));
    const Vec2 edges[] = {rect.min, rect.min + corner, rect.max - corner, rect.max};
    // The middle reads the centre of one texel of the core, which any filter gives as it stands.
    const Vec2 middle = uv.min + uv.Size() * ((static_cast<float>(pixels) + 0.5f) / static_cast<float>(2 * pixels + 2));
    const Rect spans[] = {{uv.min, uv.min + cornerUv}, {middle, middle}, {uv.max - cornerUv, uv.max}};
    const size_t first = mesh.vertices.size();
    const Rect spot{brush.atlas.WhiteSpot(), brush.atlas.WhiteSpot()};
    // An outline's sides are opaque for its thickness and empty inward of it.
    const float line = static_cast<float>(thickness) / brush.pixelsPerUnit;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            Rect patch{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            if (x == 1 || y == 1) {
                // Only the corners are rounded: the rest is white in the texture too, and far cheaper to fill without
                // it.
                if (thickness > 0) {
                    if (x == 1 && y == 1) continue;
                    if (x == 0) patch.max.x = patch.min.x + line;
                    if (x == 2) patch.min.x = patch.max.x - line;
                    if (y == 0) patch.max.y = patch.min.y + line;
                    if (y == 2) patch.min.y = patch.max.y - line;
                }
                AddRect(mesh, patch, spot, color);
                continue;
            }
            AddRect(mesh, patch, {{spans[x].min.x, spans[y].min.y}, {spans[x].max.x, spans[y].max.y}}, color);
        }
    }
    for (size_t i = first; shade != kWhite && i < mesh.vertices.size(); ++i) {
        const Vec2 part = (Vec2(mesh.vertices[i].position) - rect.min) / rect.Size();
        mesh.vertices[i].color = (color * Lerp(kWhite, shade, shadesAcross ? part.x : 1 - part.y)).ToPixel();
    }
    return brush.atlas.GetTexture().get();
}

const Texture* Image::BuildMesh(const Brush& brush, Mesh& mesh) {
    if (!sprite && !material) return nullptr;
    Rect rect = brush.rect;
    if (sprite && keepsAspect) {
        const Vec2 room = rect.Size();
        const Vec2 half = glm::min(room, Vec2(room.y * sprite->AspectRatio(), room.x / sprite->AspectRatio())) / 2.0f;
        rect = {rect.Center() - half, rect.Center() + half};
    }
    const float share = fill == Fill::Whole ? 1 : Clamp01(fillAmount);
    if (fill == Fill::Round) {
        Vec2 ring{0, 2};
        if (sprite && sprite->Width() == sprite->Height()) {
            const float half = sprite->Width() / 2.0f;
            const float margin = 4 * std::max(1.0f, sprite->Size().x / (rect.Size().x * brush.pixelsPerUnit));
            const Vec2 filled = sprite->FilledRing();
            ring = Vec2(std::max(0.0f, filled[0] - margin), filled[1] + margin) / half;
        }
        AddFan(mesh, rect, share, color, ring);
    } else if (sparse && sprite && fill == Fill::Whole) {
        const Rect part = FilledPart(*sprite, sprite->Size().x / (rect.Size().x * brush.pixelsPerUnit));
        AddRect(mesh, {rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max}, part, color);
    } else {
        AddRect(mesh, {rect.min, {Lerp(rect.min.x, rect.max.x, share), rect.max.y}}, {{0, 0}, {share, 1}}, color);
    }
    return sprite.get();
}

}  // namespace holeshot
