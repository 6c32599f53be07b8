#pragma once

#include "engine/ui/widget.h"

namespace holeshot {

/// Places its active children one after another: left to right, top to bottom, or in rows that wrap.
/// Each keeps its own size, and one that is anchored across the whole parent is stretched that way.
class Layout : public UiComponent {
public:
    enum class Kind { Row, Column, Grid };

    explicit Layout(Kind kind, float spacing = 0, Vec2 alignment = anchor::kCenter)
        : kind(kind), spacing(spacing), alignment(alignment) {}

    /// `size` with the length that the children need: the width of a row, the height of the others.
    Vec2 Fit(Vec2 size) const;
    /// The children's rectangles, from the bottom left corner of `size`.
    std::vector<std::pair<Widget*, Rect>> Arrange(Vec2 size) const;

    Kind kind;
    float spacing;
    /// Where the children gather when there is room to spare.
    Vec2 alignment;
    Vec2 padding{0};
    /// The size of each child of a grid.
    Vec2 cellSize{100};
    /// Its own rectangle takes the children's length, as the content of a scroll view does.
    bool fitsContent = false;

private:
    std::vector<Widget*> Members() const;
    int Columns(float width) const;
    std::vector<std::pair<Widget*, Rect>> ArrangeGrid(Vec2 size) const;
};

/// Shrinks its rectangle to a shape.
class AspectRatioFitter : public UiComponent {
public:
    Vec2 Fit(Vec2 size) const;

    /// Width over height.
    float aspectRatio = 1;
};

}  // namespace holeshot
