#pragma once

#include "engine/scene/object.h"

namespace holeshot {

/// Points of a parent's rectangle, as fractions from its bottom left corner.
namespace anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Where a rectangle lies in its parent's, in the units of a 1280x720 screen with y up.
struct Place {
    /// A fixed size, `inset` in from the anchor's edges. Along a centred axis the inset is a plain offset.
    static Place At(Vec2 anchor, Vec2 inset, Vec2 size) {
        const Vec2 inward{anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1};
        return {anchor, anchor, anchor, inset * inward, size};
    }
    /// Centred; or, in a layout, wherever the layout puts it.
    static Place Sized(float width, float height) { return At(anchor::kCenter, {0, 0}, {width, height}); }
    /// The whole parent less these margins.
    static Place Fill(float left, float top, float right, float bottom) {
        return {{0, 0},
                {1, 1},
                anchor::kCenter,
                Vec2(left - right, bottom - top) / 2.0f,
                -Vec2(left + right, top + bottom)};
    }
    static Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

    // Bands along one edge, `inset` away from it and `margin` short of each end.
    static Place Top(float height, float inset = 0, float margin = 0) {
        return {{0, 1}, {1, 1}, anchor::kTop, {0, -inset}, {-2 * margin, height}};
    }
    static Place Bottom(float height, float inset = 0, float margin = 0) {
        return {{0, 0}, {1, 0}, anchor::kBottom, {0, inset}, {-2 * margin, height}};
    }
    static Place Left(float width, float inset = 0, float margin = 0) {
        return {{0, 0}, {0, 1}, anchor::kLeft, {inset, 0}, {width, -2 * margin}};
    }
    static Place Right(float width, float inset = 0, float margin = 0) {
        return {{1, 0}, {1, 1}, anchor::kRight, {-inset, 0}, {width, -2 * margin}};
    }

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The point of its own rectangle that `position` places, and that it turns and scales about.
    Vec2 pivot{0.5f};
    Vec2 position{0};
    /// Added to the span between the anchors.
    Vec2 size{0};
};

/// A flat transform: where the origin and the two unit steps land.
struct Affine {
    Vec2 Apply(Vec2 point) const { return origin + Turn(point); }
    Vec2 Turn(Vec2 step) const { return x * step.x + y * step.y; }
    Vec2 Undo(Vec2 point) const;
    Rect Bounds(const Rect& rect) const;

    Vec2 origin{0};
    Vec2 x{1, 0};
    Vec2 y{0, 1};

    bool operator==(const Affine&) const = default;
};

/// The rectangle of an interface object. Children are drawn over their parent, and later siblings over earlier.
class Widget final : public Component, public Place {
public:
    explicit Widget(const Place& place = Place::Fill()) : Place(place) {}

    void SetPlace(const Place& place) { static_cast<Place&>(*this) = place; }

    // As of the last layout: that of its scene's loading, or of the last frame in which it was shown.
    Vec2 Size() const { return laidSize; }
    /// About the pivot.
    Rect LocalRect() const { return {-pivot * laidSize, (1.0f - pivot) * laidSize}; }
    /// From its own units to screen pixels.
    const Affine& ToScreen() const { return toScreen; }
    Rect ScreenRect() const { return toScreen.Bounds(LocalRect()); }

    /// Moves the pivot to a point of the screen.
    void SetScreenPosition(Vec2 point);

    Vec2 scale{1};
    /// In degrees, anticlockwise.
    float rotation = 0;
    /// These four hold for everything below it too.
    float alpha = 1;
    bool takesTouches = true;
    bool clips = false;
    /// Not drawn and not touched, while its components run on.
    bool hidden = false;

    /// In a row or column: its share of the room that is left over.
    float grow = 0;
    /// Keeps its own place inside a layout.
    bool ignoresLayout = false;

private:
    friend class Ui;

    Vec2 laidSize{0};
    Affine toScreen;
    /// From the space that `position` is in.
    Affine anchorToScreen;
};

/// The top of an interface tree; it covers the screen. Higher orders are drawn over lower.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : order(order) {}

    int order;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A component that needs its object's rectangle.
class UiComponent : public Component {
public:
    Widget& GetWidget() const { return *GetObject().Get<Widget>(); }
};

/// A new child with a rectangle.
Object& AddWidget(Object& parent, std::string name, const Place& place = Place::Fill());

}  // namespace holeshot
