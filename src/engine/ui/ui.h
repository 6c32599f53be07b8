#pragma once

#include "engine/gfx/graphics.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace holeshot {

class TextField;

/// Lays out and draws every canvas, and hands touches and keys to the controls.
class Ui {
public:
    /// The screen is scaled so that at least this much fits.
    static inline const Vec2 kReferenceSize{1280, 720};

    /// A graphic or a control that showed in the last layout.
    struct Item {
        /// The part of the screen that it covers.
        Rect Shown() const;

        Ref<Widget> widget;
        Ref<Graphic> graphic;
        Ref<Control> control;
        Rect clip;
        Color tint = kWhite;
        bool takesTouches = true;
    };

    Ui(Platform& platform, Graphics& graphics, const Input& input)
        : platform(platform), graphics(graphics), input(input) {}

    float PixelsPerUnit() const;
    /// Runs each frame for what shows. Call it to know the sizes of what was just made, hidden or not.
    void UpdateLayout(bool hiddenToo = true);
    void Draw() {
        Build();
        Submit();
    }
    /// Works out the triangles of what shows, to be handed to the renderer by Submit: what they show is held until
    /// then, whatever is destroyed meanwhile.
    void Build();
    void Submit();
    /// Forgets what was built and not handed over.
    void DropBuilt();
    void RouteInput();

    /// From back to front.
    const std::vector<Item>& Items() const { return items; }
    /// The topmost item that stops a touch there, or null.
    const Item* ItemAt(Vec2 point) const;
    Control* ControlAt(Vec2 point) const;
    /// Whether the finger in that place landed on the interface, and so is not meant for the scene behind.
    bool HasFinger(int place) const { return landedOnUi[place]; }

    TextField* Focused() const;
    void SetFocus(TextField* field);

private:
    friend class Canvas;
    friend class Control;

    struct Grip {
        Ref<Control> control;
        /// The finger's place, or none for a key.
        std::optional<int> place;
        bool dragging = false;
    };

    void Add(Canvas& canvas) { canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }
    void LayOut(Widget& widget, const Rect& slot, const Affine& parent, Item inherited, bool shown, bool hiddenToo);
    void BuildMeshes();
    /// How a graphic's triangle is drawn: in its tint alone, reading its texture unfiltered, or filtered.
    enum class Kind : uint8_t { Flat, Exact, Filtered };
    Kind KindOf(std::span<const Vertex> triangle, const Affine& toScreen, Vec2 texels, const Texture* texture) const;

    /// Triangles of one look, in the order that they are drawn.
    struct Batch {
        DrawList::Look look;
        /// What each of its quads and triangles covers.
        std::vector<Rect> pieces;
        /// Round every piece.
        Rect reach{Vec2(kInfinity), Vec2(-kInfinity)};
        std::vector<Vertex> vertices;
        /// Every vertex untinted, which the renderer draws by a cheaper way: a tinted piece would end that.
        bool white = true;
    };
    /// Where some of a graphic's triangles went, and how many pieces that batch held before them.
    struct Sibling {
        size_t batch;
        size_t piecesBefore;
    };
    Sibling Put(const DrawList::Look& look, const std::vector<Vertex>& vertices);
    /// A whole picture shown square on whole pixels at another size than its own is read at that size from a copy,
    /// painted once with the same filter, so that its texels land one to one: a fraction of the cost of filtering it
    /// on every pixel. It is painted once it has been asked for in every frame for a while, so that a picture that
    /// changes often is filtered where it is shown rather than painted anew each time, and shown from the frame after.
    /// Gives the picture otherwise.
    /// Copies small enough share one sheet, so that the quads that show them can be drawn together: a quad shown from
    /// the sheet reads its part of it.
    const Texture* AtShownSize(const Texture& picture, std::span<Vertex> quad, const Affine& toScreen);
    /// Where a copy of that size goes on the sheet, if there is room.
    std::optional<Vec2i> SheetSpot(Vec2i size);

    void RouteFinger(int place, const Finger& finger);
    void RouteKeys();
    void Press(Control& control, std::optional<int> place, const Finger& finger);
    void Release(Control& control, const Finger& finger, bool clicked);
    void LetGo(Control& control);

    Platform& platform;
    Graphics& graphics;
    const Input& input;
    std::optional<Atlas> atlas;
    std::vector<Canvas*> canvases;
    std::vector<Item> items;
    std::vector<Batch> batches;
    DrawList list;
    /// What the list shows, from Build to Submit.
    std::vector<std::shared_ptr<const Texture>> heldTextures;
    std::vector<std::shared_ptr<const Material>> heldMaterials;
    bool built = false;
    MaterialPtr flat;
    MaterialPtr exact;
    MaterialPtr copyAsItStands;
    struct Resized {
        /// Null until it is to be painted. The sheet, for a copy that has a part of it.
        TexturePtr picture;
        std::optional<Graphics::Part> part;
        Vec2i size{0};
        /// While it waits to be painted.
        const Texture* source = nullptr;
        bool painted = false;
        /// The first of the builds running that asked for it, and the last.
        uint64_t askedSince = 0;
        uint64_t askedInBuild = 0;
    };
    /// By the picture's version, which no other picture shares, and the size that it is shown at.
    std::map<std::tuple<uint64_t, int, int>, Resized> resized;
    std::vector<Resized*> toPaint;
    TexturePtr sheet;
    /// Where the next copy goes on the sheet: along a row as high as the highest copy in it.
    Vec2i sheetNext{0};
    int sheetRow = 0;
    uint64_t builds = 0;
    /// What a graphic gave to be drawn, before it is batched.
    struct Drawn {
        const Material* material;
        const Texture* texture;
        Vec2i texels;
        Rect clip;
        Color tint;
        Affine toScreen;
        /// How many of the vertices are its own, in the graphic's units.
        size_t vertices;

        bool operator==(const Drawn&) const = default;
    };
    std::vector<Drawn> drawn, lastDrawn;
    std::vector<Vertex> drawnVertices, lastDrawnVertices;
    /// The atlas's generation that the batches read, which a full atlas moves on.
    std::optional<int> batchedGeneration;
    std::vector<Kind> kinds;
    /// Of the graphic being put into batches.
    std::vector<Sibling> siblings;
    /// Of the triangles being put into a batch.
    std::vector<Rect> covered;
    std::vector<Grip> grips;
    std::bitset<Input::kMaxFingers> landedOnUi;
    Ref<Control> focus;
};

}  // namespace holeshot
