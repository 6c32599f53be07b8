#pragma once

#include "engine/ui/graphic.h"

namespace holeshot {

/// A band whose colour runs from key to key, left to right.
class Gradient : public Graphic {
public:
    struct ColorKey {
        Color color;
        /// From 0 at the left edge to 1 at the right.
        float time = 0;
    };

    const Texture* BuildMesh(const Brush& brush, Mesh& mesh) override;

    std::vector<ColorKey> keys;
};

}  // namespace holeshot
