/*
 * Works out rectangles for a widget's children, without moving them, and shrinks a slot to a
 * ratio. Arranging measures spare room against Fit, so the two must agree on padding and spacing.
 * The interface applies Fit first, where asked to, and arranges inside the result.
 */
#include "engine/ui/layout.h"

namespace holeshot {
namespace {

/// The room that a child asks for, where a band's missing side counts as none.
Vec2 Wanted(const Widget& widget) { return glm::max(widget.size, 0.0f); }

}  // namespace

Vec2 Layout::Fit(Vec2 size) const {
    const auto members = Members();
    const int axis = kind == Kind::Row ? 0 : 1;
    float length = 0;
    if (kind == Kind::Grid) {
        const int columns = Columns(size.x);
        // Rows round up: 7 children in 3 columns give (7 + 2) / 3 = 3.
        length = static_cast<float>((std::ssize(members) + columns - 1) / columns) * (cellSize.y + spacing);
    } else {
        for (const Widget* member : members) length += Wanted(*member)[axis] + spacing;
    }
    // Takes off the spacing after the last child; without children only the padding remains.
    size[axis] = std::max(length - spacing, 0.0f) + 2 * padding[axis];
    return size;
}

std::vector<std::pair<Widget*, Rect>> Layout::Arrange(Vec2 size) const {
    if (kind == Kind::Grid) return ArrangeGrid(size);

    const auto members = Members();
    const int along = kind == Kind::Row ? 0 : 1, across = 1 - along;
    const float spare = size[along] - Fit(size)[along], breadth = size[across] - 2 * padding[across];
    float growth = 0;
    for (const Widget* member : members) growth += member->grow;

    std::vector<std::pair<Widget*, Rect>> placed;
    const float lead = kind == Kind::Row ? alignment.x : 1 - alignment.y;
    float cursor = padding[along] + (growth > 0 ? 0 : spare * lead);
    for (Widget* member : members) {
        Vec2 extent = Wanted(*member), corner;
        // With 60 to spare, weights 1 and 2 gain 20 and 40; negative spare shrinks them, at most
        // to nothing.
        if (growth > 0) extent[along] = std::max(extent[along] + spare * member->grow / growth, 0.0f);
        extent[across] = member->size[across] + breadth * (member->anchorMax - member->anchorMin)[across];
        // A column's cursor runs down from the top, but rectangles count up from the bottom.
        corner[along] = kind == Kind::Row ? cursor : size.y - cursor - extent.y;
        corner[across] = padding[across] + (breadth - extent[across]) * alignment[across];
        placed.emplace_back(member, Rect{corner, corner + extent});
        cursor += extent[along] + spacing;
    }
    return placed;
}

// Must keep child order: the interface pairs rectangles with children in a single pass. Hidden
// children still take room.
std::vector<Widget*> Layout::Members() const {
    std::vector<Widget*> members;
    for (const Object* child : GetObject().Children()) {
        Widget* widget = child->IsActive() ? child->Get<Widget>() : nullptr;
        if (widget && !widget->ignoresLayout) members.push_back(widget);
    }
    return members;
}

int Layout::Columns(float width) const {
    // The 0.01 keeps rounding error from losing a column that just fits; at least one keeps
    // divisions by the count valid.
    return std::max(1, Truncate((width - 2 * padding.x + spacing + 0.01f) / (cellSize.x + spacing)));
}

std::vector<std::pair<Widget*, Rect>> Layout::ArrangeGrid(Vec2 size) const {
    const int columns = Columns(size.x);
    const Vec2 pitch = cellSize + spacing;
    const Vec2 spare = size - Vec2(static_cast<float>(columns) * pitch.x - spacing + 2 * padding.x, Fit(size).y);
    const Vec2 first{padding.x + spare.x * alignment.x, size.y - padding.y - spare.y * (1 - alignment.y) - cellSize.y};
    std::vector<std::pair<Widget*, Rect>> placed;
    for (Widget* member : Members()) {
        const int index = static_cast<int>(placed.size());
        const Vec2 corner = first + pitch * Vec2(index % columns, -(index / columns));
        placed.emplace_back(member, Rect{corner, corner + cellSize});
    }
    return placed;
}

Vec2 AspectRatioFitter::Fit(Vec2 size) const {
    // A ratio of zero or less, or NaN, changes nothing.
    if (!(aspectRatio > 0)) return size;
    return glm::min(size, Vec2(size.y * aspectRatio, size.x / aspectRatio));
}

}  // namespace holeshot
