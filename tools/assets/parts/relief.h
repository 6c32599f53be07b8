#pragma once

#include <vector>

#include "engine/base/color.h"

namespace holeshot::assets {

/// Paint takes the colour that the player chooses, trim keeps its own, and a lamp lights with the tail lamps.
enum class InkKind { Trim, Paint, Lamp };

struct Ink {
    Color color = kClear;
    InkKind kind = InkKind::Trim;
};

/// A part as a shallow sculpture, from which each of its pictures is taken. y runs down.
class Relief {
public:
    struct Texel {
        Ink ink;
        /// x right, y up, z out.
        Vec3 normal{0, 0, 1};
        float gloss = 1;
        /// Shapes stack in the order they are drawn; 0 where there is none.
        int level = 0;
    };

    explicit Relief(Vec2i size) : size(size), texels(static_cast<size_t>(size.x) * size.y) {}

    Vec2i Size() const { return size; }
    Texel& At(int x, int y) { return texels[y * size.x + x]; }
    const Texel& At(int x, int y) const { return texels[y * size.x + x]; }
    int LevelAt(int x, int y) const { return x >= 0 && y >= 0 && x < size.x && y < size.y ? At(x, y).level : 0; }
    int NextLevel() { return ++topLevel; }

private:
    Vec2i size;
    std::vector<Texel> texels;
    int topLevel = 0;
};

}  // namespace holeshot::assets
