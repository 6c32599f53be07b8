#include "livery/canvas_mesh.h"

#include "stores/custom_liveries/custom_livery_inventory.h"
#include "vehicle/rendering/body_hull.h"

namespace holeshot {
namespace {

constexpr Vec2 kCanvas{kLiveryWidth, kLiveryHeight};
/// Half the cursor's square, ticks included, with a pixel to spare.
constexpr float kCursorReach = 23;
/// Wider than the hairline at any zoom that the editor allows.
constexpr float kEdge = 4;

/// Up to four pieces of `whole` that `hole` leaves, none overlapping it, so that nothing is blended twice.
std::vector<Rect> Without(const Rect& whole, const Rect& hole) {
    const Rect cut = whole.Intersect(hole);
    if (cut.IsEmpty()) return {whole};
    return {{whole.min, {whole.max.x, cut.min.y}},
            {{whole.min.x, cut.max.y}, whole.max},
            {{whole.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
            {{cut.max.x, cut.min.y}, {whole.max.x, cut.max.y}}};
}

constexpr Rect kWhole{Vec2(0), kCanvas};

/// The cursor's square, on the canvas.
Rect AroundCursor(Vec2 cursorOffset) {
    const Vec2 cursor = kCanvas * 1.5f - cursorOffset;
    return Rect{cursor - kCursorReach, cursor + kCursorReach}.Intersect(kWhole);
}

void AddPiece(Mesh& mesh, const Rect& pixels) {
    if (pixels.IsEmpty()) return;
    const auto place = [](Vec2 pixel) { return (pixel - kCanvas / 2.0f) / kBodyPixelsPerUnit; };
    const Vec2 corner = place(pixels.min), size = pixels.Size() / kBodyPixelsPerUnit;
    mesh.AddQuad(kForward * corner.x + kUp * corner.y, kForward * size.x, kUp * size.y,
                 {pixels.min / kCanvas, pixels.max / kCanvas});
}

}  // namespace

Mesh CanvasMesh(Vec2 cursorOffset, bool wholeCanvas) {
    Mesh mesh;
    AddPiece(mesh, wholeCanvas ? kWhole : AroundCursor(cursorOffset));
    return mesh;
}

Mesh CanvasEdgeMesh(Vec2 cursorOffset, bool wholeCanvas) {
    Mesh mesh;
    if (wholeCanvas) return mesh;
    const Rect edges[] = {{Vec2(0), {kCanvas.x, kEdge}},
                          {{0, kCanvas.y - kEdge}, kCanvas},
                          {{0, kEdge}, {kEdge, kCanvas.y - kEdge}},
                          {{kCanvas.x - kEdge, kEdge}, {kCanvas.x, kCanvas.y - kEdge}}};
    for (const Rect& edge : edges) {
        for (const Rect& piece : Without(edge, AroundCursor(cursorOffset))) AddPiece(mesh, piece);
    }
    return mesh;
}

}  // namespace holeshot
