#pragma once

#include <cairo.h>
#include <vector>

#include "assets/drawing/command.h"

namespace holeshot::assets {

/// What a shape is filled with: one colour, or a gradient across the shape's bounds.
struct Paint {
    enum class Direction { Down, Across, Radial };

    /// Makes this the source for a shape that covers `bounds`, in the picture's pixels.
    void Use(cairo_t* cairo, Rect bounds) const;

    std::vector<Color> stops;
    Direction direction = Direction::Down;
    /// The dithered bands between two stops; 0 blends smoothly.
    int steps = 0;
    /// The share of the pixels that are painted at all.
    float grain = 1;
    uint64_t grainSeed = 0;
};

/// Reads "#rrggbb", "#rrggbbaa" or a name of the palette; "*0.5" after it darkens and "/0.5" fades.
Color ReadColor(std::string_view text, const Names& palette, Random& random);

Paint ReadPaint(const Command& command, const Names& palette, Canvas::Edges edges, Random& random);

}  // namespace holeshot::assets
