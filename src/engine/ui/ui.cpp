#include "engine/ui/ui.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/ui/layout.h"

namespace holeshot {
namespace {

constexpr Color kPressedTint{0.72f, 0.72f, 0.72f, 1};
constexpr Color kDisabledTint{0.7f, 0.7f, 0.7f, 0.5f};
constexpr float kPressedScale = 0.97f;

/// Whether the two share any pixel, as a non-empty `Intersect` would say.
bool Overlap(const Rect& a, const Rect& b) {
    return std::max(a.min.x, b.min.x) < std::min(a.max.x, b.max.x) &&
           std::max(a.min.y, b.min.y) < std::min(a.max.y, b.max.y);
}

/// The smallest rectangle round both.
Rect Enclose(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// Where a widget's anchors put it in its parent's rectangle.
Rect AnchoredSlot(const Widget& widget, const Rect& parent) {
    const Vec2 low = parent.min + parent.Size() * widget.anchorMin,
               high = parent.min + parent.Size() * widget.anchorMax;
    const Vec2 corner = low + widget.position - widget.size * widget.pivot;
    return {corner, corner + glm::max(high - low + widget.size, 0.0f)};
}

}  // namespace

Rect Ui::Item::Shown() const { return widget ? widget->ScreenRect().Intersect(clip) : Rect{}; }

float Ui::PixelsPerUnit() const {
    const Vec2 ratio = Vec2(platform.ScreenSize()) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Ui::UpdateLayout(bool hiddenToo) {
    const Rect screen{{0, 0}, platform.ScreenSize()};
    const float scale = PixelsPerUnit();
    items.clear();
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    for (const Canvas* canvas : canvases) {
        LayOut(*canvas->GetObject().Get<Widget>(), {{0, 0}, screen.max / scale}, {{0, 0}, {scale, 0}, {0, scale}},
               {.clip = screen}, true, hiddenToo);
    }
}

void Ui::LayOut(Widget& widget, const Rect& slot, const Affine& parent, Item item, bool shown, bool hiddenToo) {
    shown = shown && !widget.hidden;
    if (!shown && !hiddenToo) return;
    const Object& object = widget.GetObject();
    const Layout* layout = object.Get<Layout>();
    Control* control = object.Get<Control>();

    widget.laidSize = slot.Size();
    if (layout && layout->fitsContent) widget.laidSize = layout->Fit(widget.laidSize);
    if (const auto* fitter = object.Get<AspectRatioFitter>()) widget.laidSize = fitter->Fit(widget.laidSize);

    const Vec2 pivot = slot.min + slot.Size() * widget.pivot;
    const Vec2 turn{std::cos(Radians(widget.rotation)), std::sin(Radians(widget.rotation))};
    // On a whole pixel, so that text stays sharp.
    widget.toScreen = {glm::round(parent.Apply(pivot)), parent.Turn(turn * widget.scale.x),
                       parent.Turn(Vec2(-turn.y, turn.x) * widget.scale.y)};
    widget.anchorToScreen = {parent.Apply(pivot - widget.position), parent.x, parent.y};

    item.widget = widget;
    item.tint.a *= widget.alpha;
    item.takesTouches &= widget.takesTouches;
    if (const auto* button = dynamic_cast<const Button*>(control)) {
        item.tint = item.tint * (!button->interactable ? kDisabledTint : button->IsPressed() ? kPressedTint : kWhite);
        if (button->IsPressed()) {
            Affine& toScreen = widget.toScreen;
            toScreen = {toScreen.Apply(widget.LocalRect().Center() * (1 - kPressedScale)), toScreen.x * kPressedScale,
                        toScreen.y * kPressedScale};
        }
    }
    for (size_t i = 0; shown && i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (!component->IsEnabled()) continue;
        item.graphic = dynamic_cast<Graphic*>(component);
        item.control = component == control ? control : nullptr;
        if (item.graphic || item.control) items.push_back(item);
    }
    if (widget.clips) item.clip = item.Shown();

    const Rect rect = widget.LocalRect();
    const auto arranged = layout ? layout->Arrange(rect.Size()) : std::vector<std::pair<Widget*, Rect>>();
    auto next = arranged.begin();
    for (int i = 0; i < object.ChildCount(); ++i) {
        Widget* child = object.Child(i).IsActive() ? object.Child(i).Get<Widget>() : nullptr;
        if (!child) continue;
        Rect childSlot = AnchoredSlot(*child, rect);
        if (next != arranged.end() && next->first == child) {
            childSlot = {rect.min + next->second.min, rect.min + next->second.max};
            ++next;
        }
        LayOut(*child, childSlot, widget.toScreen, item, shown, hiddenToo);
    }
}

void Ui::Build() {
    DropBuilt();
    if (items.empty()) return;
    if (!atlas) atlas.emplace();
    const int generation = atlas->Generation();
    BuildMeshes();
    // If the atlas filled up on the way, what was built before that points into the old one.
    if (atlas->Generation() != generation) BuildMeshes();
    for (const DrawList::Batch& batch : list.batches) {
        if (auto material = batch.look.material->weak_from_this().lock()) heldMaterials.push_back(std::move(material));
        if (!batch.look.texture) continue;
        if (auto texture = batch.look.texture->weak_from_this().lock()) heldTextures.push_back(std::move(texture));
    }
    built = true;
}

void Ui::Submit() {
    if (!std::exchange(built, false)) return;
    const Vec2 screen = platform.ScreenSize();
    graphics.Draw(list, glm::ortho(0.0f, screen.x, 0.0f, screen.y), nullptr);
    // After the interface, so that the wait for them is the one at the end of the frame; shown from the next.
    for (Resized* copy : toPaint) {
        if (!graphics.MayUnwrap(copy->size)) {
            copy->picture = nullptr;
            continue;
        }
        if (!copyAsItStands) copyAsItStands = graphics.SharedMaterial("Plain/Opaque");
        DrawList painting;
        painting.With({copyAsItStands.get(), copy->source}).AddQuad(Vec3(0), kRight, kUp);
        graphics.Unwrap(painting, copy->picture, -1, copy->part);
        copy->painted = true;
    }
    toPaint.clear();
    DropBuilt();
}

void Ui::DropBuilt() {
    built = false;
    // To be asked for again.
    for (Resized* copy : std::exchange(toPaint, {})) copy->picture = nullptr;
    heldTextures.clear();
    heldMaterials.clear();
}

Ui::Kind Ui::KindOf(std::span<const Vertex> triangle, const Affine& toScreen, Vec2 texels,
                    const Texture* texture) const {
    if (texture == atlas->GetTexture().get() &&
        std::ranges::all_of(triangle, [&](const Vertex& vertex) { return vertex.uv == atlas->WhiteSpot(); })) {
        return Kind::Flat;
    }
    // Along each axis, either every corner is the same whole number of pixels from its texel, so that texels land one
    // to one on pixels, or every corner reads the centre of the same texel.
    constexpr float kNear = 1e-3f;
    const auto isWhole = [](Vec2 value) { return glm::lessThan(glm::abs(value - glm::round(value)), Vec2(kNear)); };
    const Vec2 offset = toScreen.Apply(triangle[0].position) - triangle[0].uv * texels;
    const Vec2 texel = triangle[0].uv * texels - 0.5f;
    glm::bvec2 landed = isWhole(offset), centred = isWhole(texel);
    for (const Vertex& vertex : triangle) {
        if (glm::any(glm::lessThan(vertex.uv, Vec2(0))) || glm::any(glm::greaterThan(vertex.uv, Vec2(1)))) {
            return Kind::Filtered;
        }
        const Vec2 corner = toScreen.Apply(vertex.position) - vertex.uv * texels;
        landed = landed && glm::lessThan(glm::abs(corner - offset), Vec2(kNear));
        centred = centred && glm::lessThan(glm::abs(vertex.uv * texels - 0.5f - texel), Vec2(kNear));
    }
    return glm::all(landed || centred) ? Kind::Exact : Kind::Filtered;
}

void Ui::BuildMeshes() {
    const MaterialPtr plain = graphics.SharedMaterial("Interface");
    if (!flat) flat = graphics.SharedMaterial("Interface/Flat");
    if (!exact) exact = graphics.SharedMaterial("Interface/Exact");
    // What each graphic gives this time. Most frames that is what it gave the last time, and the batches stand.
    std::swap(drawn, lastDrawn);
    std::swap(drawnVertices, lastDrawnVertices);
    drawn.clear();
    drawnVertices.clear();
    Mesh mesh;
    for (const Item& item : items) {
        if (!item.graphic || item.tint.a <= 0 || item.graphic->color.a <= 0 || item.Shown().IsEmpty()) continue;
        mesh.vertices.clear();
        const Texture* texture = item.graphic->BuildMesh({*atlas, PixelsPerUnit(), item.widget->LocalRect()}, mesh);
        if (mesh.vertices.empty()) continue;
        auto* effect = item.graphic->GetObject().Get<MeshEffect>();
        if (effect && effect->IsEnabled()) effect->ModifyMesh(mesh.vertices);

        const Material* material = item.graphic->material ? item.graphic->material.get() : plain.get();
        const Affine toScreen = item.widget->ToScreen();
        if (material == plain.get() && texture && texture != atlas->GetTexture().get()) {
            texture = AtShownSize(*texture, mesh.vertices, toScreen);
        }
        drawn.push_back({material, texture, texture ? texture->Size() : Vec2i(0), item.clip, item.tint, toScreen,
                         mesh.vertices.size()});
        drawnVertices.insert(drawnVertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    }
    // A copy that goes unshown for two seconds is let go.
    constexpr uint64_t kKeptBuilds = 120;
    std::erase_if(resized, [&](const auto& entry) {
        const auto& [key, copy] = entry;
        return copy.askedInBuild + (copy.picture ? kKeptBuilds : 1) < builds;
    });
    ++builds;
    if (atlas->Generation() == batchedGeneration && drawn == lastDrawn && drawnVertices == lastDrawnVertices) return;
    batchedGeneration = atlas->Generation();

    batches.clear();
    std::vector<Vertex> piece;
    size_t first = 0;
    for (const Drawn& graphic : drawn) {
        const std::span<const Vertex> vertices(drawnVertices.data() + first, graphic.vertices);
        first += graphic.vertices;
        // Triangles that only read the atlas's white are drawn in their tint alone, and those whose texels land one to
        // one on whole pixels read them unfiltered; a graphic's triangles do not overlap, so the kinds can be drawn one
        // after the other.
        const bool splits = graphic.material == plain.get() && graphic.texture;
        const Vec2 texels = splits ? Vec2(graphic.texels) : Vec2(0);
        kinds.clear();
        for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
            kinds.push_back(splits ? KindOf(vertices.subspan(i, 3), graphic.toScreen, texels, graphic.texture)
                                   : Kind::Filtered);
        }
        siblings.clear();
        for (const Kind kind : {Kind::Flat, Kind::Exact, Kind::Filtered}) {
            piece.clear();
            for (size_t i = 0; i < vertices.size(); ++i) {
                if (kinds[i / 3] != kind) continue;
                const Vertex& vertex = vertices[i];
                const Pixel color =
                    graphic.tint == kWhite ? vertex.color : (Color::From(vertex.color) * graphic.tint).ToPixel();
                piece.push_back({{graphic.toScreen.Apply(vertex.position), 0}, vertex.uv, color});
            }
            if (piece.empty()) continue;
            const DrawList::Look look = kind == Kind::Flat ? DrawList::Look{flat.get(), nullptr, graphic.clip}
                                        : kind == Kind::Exact
                                            ? DrawList::Look{exact.get(), graphic.texture, graphic.clip}
                                            : DrawList::Look{graphic.material, graphic.texture, graphic.clip};
            siblings.push_back(Put(look, piece));
        }
    }
    list.Clear();
    for (const Batch& batch : batches) {
        std::ranges::copy(batch.vertices, std::back_inserter(list.With(batch.look).vertices));
    }
}

const Texture* Ui::AtShownSize(const Texture& picture, std::span<Vertex> quad, const Affine& toScreen) {
    constexpr float kNear = 1e-3f;
    if (quad.size() != 6) return &picture;
    Rect shown{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vertex& vertex : quad) {
        shown.min = glm::min(shown.min, toScreen.Apply(vertex.position));
        shown.max = glm::max(shown.max, toScreen.Apply(vertex.position));
    }
    const auto isWhole = [](Vec2 value) {
        return glm::all(glm::lessThan(glm::abs(value - glm::round(value)), Vec2(kNear)));
    };
    const Vec2i size = glm::round(shown.Size());
    if (!isWhole(shown.min) || !isWhole(shown.max) || glm::any(glm::lessThan(size, Vec2i(1))) ||
        size == picture.Size()) {
        return &picture;
    }
    // The whole picture, each corner of it on the same corner of the rectangle.
    for (const Vertex& vertex : quad) {
        const Vec2 along = (toScreen.Apply(vertex.position) - shown.min) / shown.Size();
        if (glm::any(glm::greaterThan(glm::abs(vertex.uv - along), Vec2(kNear)))) return &picture;
    }
    // Once it has shown for half a second, and a few a frame, so that a new scene's first frames paint none.
    constexpr uint64_t kSteadyBuilds = 30;
    constexpr size_t kPaintedABuild = 4;
    const auto [found, isNew] = resized.try_emplace({picture.Version(), size.x, size.y});
    Resized& copy = found->second;
    if (isNew || copy.askedInBuild + 1 != builds) copy.askedSince = builds;
    copy.askedInBuild = builds;
    if (!copy.picture && builds - copy.askedSince >= kSteadyBuilds && toPaint.size() < kPaintedABuild) {
        copy.size = size;
        copy.part.reset();
        if (const auto spot = SheetSpot(size)) {
            copy.picture = sheet;
            copy.part = Graphics::Part{*spot, size};
        } else {
            copy.picture = Texture::Create(size.x, size.y);
        }
        copy.source = &picture;
        toPaint.push_back(&copy);
    }
    if (!copy.painted) return &picture;
    if (copy.part) {
        const Vec2 sheetSize = sheet->Size();
        for (Vertex& vertex : quad) vertex.uv = (Vec2(copy.part->at) + vertex.uv * Vec2(size)) / sheetSize;
    }
    return copy.picture.get();
}

std::optional<Vec2i> Ui::SheetSpot(Vec2i size) {
    // Room for a screen's icons and small pictures, which are a few dozen pixels on a side.
    constexpr int kSheetSide = 512, kLargest = 128;
    if (glm::any(glm::greaterThan(size, Vec2i(kLargest)))) return std::nullopt;
    const auto fits = [&] {
        return sheetNext.x + size.x <= kSheetSide ? sheetNext.y + size.y <= kSheetSide
                                                  : sheetNext.y + sheetRow + size.y <= kSheetSide;
    };
    if (!fits()) {
        // Full: the sheet starts again if copies that no longer show hold some of it, and those that do are painted
        // anew as they are asked for. Otherwise this one gets a picture of its own.
        const auto onSheet = [](const Resized& copy) { return copy.picture && copy.part; };
        const bool stale = std::ranges::any_of(resized, [&](const auto& entry) {
            return onSheet(entry.second) && entry.second.askedInBuild + 1 < builds;
        });
        if (!stale) return std::nullopt;
        for (auto& [key, copy] : resized) {
            if (onSheet(copy)) copy = {.askedSince = copy.askedSince, .askedInBuild = copy.askedInBuild};
        }
        std::erase_if(toPaint, [](const Resized* copy) { return !copy->picture; });
        sheetNext = Vec2i(0);
        sheetRow = 0;
    }
    if (sheetNext.x + size.x > kSheetSide) sheetNext = {0, sheetNext.y + std::exchange(sheetRow, 0)};
    if (!sheet) sheet = Texture::Create(kSheetSide, kSheetSide);
    const Vec2i spot = sheetNext;
    sheetNext.x += size.x;
    sheetRow = std::max(sheetRow, size.y);
    return spot;
}

Ui::Sibling Ui::Put(const DrawList::Look& look, const std::vector<Vertex>& vertices) {
    // What each triangle covers, a quad's two as one: a box round them all would cover what lies between, such as an
    // outline's hole, and keep later graphics of another look from joining an earlier batch.
    covered.clear();
    Rect reach{Vec2(kInfinity), Vec2(-kInfinity)};
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
        for (size_t k = i; k < i + 3; ++k) {
            bounds.min = glm::min(bounds.min, Vec2(vertices[k].position));
            bounds.max = glm::max(bounds.max, Vec2(vertices[k].position));
        }
        if (look.clip) bounds = bounds.Intersect(*look.clip);
        if (covered.empty() || covered.back().min != bounds.min || covered.back().max != bounds.max) {
            covered.push_back(bounds);
            reach = Enclose(reach, bounds);
        }
    }
    const auto overlaps = [&](const Rect& piece) {
        return Overlap(piece, reach) &&
               std::ranges::any_of(covered, [&](const Rect& mine) { return Overlap(mine, piece); });
    };

    const bool white =
        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color == kWhite.ToPixel(); });

    // Joins the latest batch that looks the same, unless something drawn after it lies under these: far fewer draws.
    size_t at = batches.size();
    for (size_t i = batches.size(); i-- > 0;) {
        if (batches[i].look == look && batches[i].white == white) {
            at = i;
            break;
        }
        // A batch that lies wholly apart from these has no piece under them.
        if (!Overlap(batches[i].reach, reach)) continue;
        // What this graphic put there a moment ago does not overlap these.
        const auto mine = std::ranges::find(siblings, i, &Sibling::batch);
        const auto& pieces = batches[i].pieces;
        const size_t before = mine != siblings.end() ? mine->piecesBefore : pieces.size();
        if (std::any_of(pieces.begin(), pieces.begin() + static_cast<ptrdiff_t>(before), overlaps)) break;
    }
    if (at == batches.size()) batches.push_back({.look = look, .white = white});
    Batch& batch = batches[at];
    const Sibling placed{at, batch.pieces.size()};
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    batch.pieces.insert(batch.pieces.end(), covered.begin(), covered.end());
    batch.reach = Enclose(batch.reach, reach);
    return placed;
}

}  // namespace holeshot
