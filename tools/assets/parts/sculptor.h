#pragma once

#include <glm/mat3x3.hpp>
#include <map>
#include <string>

#include "assets/parts/outline.h"
#include "assets/parts/relief.h"

namespace holeshot::assets {

/// What a shape inherits from the groups round it.
struct ShapePose {
    glm::mat3 toPixels{1};
    std::map<std::string, Ink> inks;
    int grade = 1;

    /// Adds a node's own `at`, `turn` (degrees clockwise), `scale`, `inks` and `grade`.
    ShapePose Within(const DataNode& node) const;
    /// By name, or a colour written out.
    Ink FindInk(const DataNode& name) const;
};

/// Named lists of nodes, which any node can `use`.
using Drawings = std::map<std::string, DataNode>;

/// Carves descriptions into a relief. A node is a shape (see outline.h), a group of `shapes` or the `use` of a drawing.
///
/// Any node takes the fields of ShapePose::Within, and:
///   from, upTo   the grades that have it
///   repeat       [count, step x, step y]
///   around       [count, x, y]: copies turned evenly about that point
///   mirror       a second copy, flipped about this x
/// A shape takes one of:
///   fill         an ink, raised by `bevel` (the width of its rounded edge; negative sinks it). `roll` "x" or "y" bends
///                it only that way, as a cylinder
///   stain        an ink that colours what is already there and leaves its form
///   cut          true, to remove what is there
class Sculptor {
public:
    Sculptor(const Drawings& drawings, Relief& relief) : drawings(drawings), relief(relief) {}

    void Carve(const DataNode& node, const ShapePose& parent);

private:
    void CarveShape(const DataNode& shape, const Outline& outline, const ShapePose& pose);

    const Drawings& drawings;
    Relief& relief;
};

}  // namespace holeshot::assets
