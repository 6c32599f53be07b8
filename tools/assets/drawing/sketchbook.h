#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/canvas.h"
#include "engine/base/data_node.h"

namespace holeshot::assets {

/// Texts by name: the values of variables, or the colours of a palette.
using Names = std::map<std::string, std::string, std::less<>>;

/// One line of a drawing. A line that opens a block holds the block's steps.
struct Step {
    std::string line;
    std::vector<Step> body;
    DataNode source;
};

/// Steps that other drawings call by name.
struct Stamp {
    std::vector<std::string> parameters;
    std::vector<Step> steps;
};

struct Sketch {
    std::string key;
    Vec2i size{0};
    Canvas::Edges edges = Canvas::Edges::Hard;
    /// What leaves by one side comes back by the other, so that copies join without a seam.
    bool tiles = false;
    Names variables;
    std::vector<Step> steps;
};

/// Descriptions of pictures that share their colours and stamps. docs/art.md explains the language.
struct Sketchbook {
    /// Takes in one description file and returns its pictures.
    std::vector<Sketch> Add(const DataNode& file);

    Names palette;
    std::map<std::string, Stamp, std::less<>> stamps;
};

}  // namespace holeshot::assets
