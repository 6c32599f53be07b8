#pragma once

#include <array>

#include "engine/base/bitmap.h"
#include "engine/gfx/mesh.h"
#include "vehicle/rendering/layered_body.h"

namespace holeshot {

inline constexpr float kBodyPixelsPerUnit = 56;

/// A mesh that hugs what is drawn in the body's frame. Most of a whole quad would be empty, and empty pixels cost
/// as much to shade as full ones.
class BodyHull {
public:
    /// Takes in each pixel for which `wanted` holds, of a picture that is stretched over the frame.
    template <class Wanted>
    BodyHull& Add(const Bitmap& picture, Wanted wanted) {
        for (int y = 0; y < kBodyTextureSize.y; ++y) {
            for (int x = 0; x < kBodyTextureSize.x; ++x) {
                const Pixel pixel =
                    picture.At(x * picture.Width() / kBodyTextureSize.x, y * picture.Height() / kBodyTextureSize.y);
                if (wanted(pixel)) columns[x / kColumnWidth].Add(y, y + 1);
            }
        }
        return *this;
    }

    /// Takes in a small texture, if there is one, whose centre lies `offset` pixels from the body's.
    BodyHull& Add(const Texture* texture, Vec2 offset);

    /// In the y-z plane, centred like the whole quad.
    Mesh ToMesh() const;

private:
    static constexpr int kColumnWidth = 16;

    struct Rows {
        void Add(int from, int to) { *this = {std::min(low, from), std::max(high, to)}; }

        int low = kBodyTextureSize.y, high = 0;
    };

    std::array<Rows, kBodyTextureSize.x / kColumnWidth> columns;
};

}  // namespace holeshot
