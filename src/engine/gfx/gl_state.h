#pragma once

#include "engine/gfx/shader.h"

namespace holeshot {

/// The renderer's state as the game sets it, in whichever context is current: the software renderer compiles code
/// of its own for each state it meets, so every context that draws for the game sets it here.
void SetBlend(Blend blend);
/// Lays out the vertex buffer bound as a `Vertex` each.
void DescribeVertices();
/// How the texture bound is read: its alpha alone as white where it keeps `coverage`, shrunk by `filter` (0 point,
/// 1 smooth, 2 mipmapped) and enlarged by the nearest texel only at 0, repeated or clamped.
void DescribeTexture(bool coverage, int filter, bool repeats);
/// Makes the sampler read the nearest texel, clamped, whatever its picture's own filter.
void DescribeNearestSampler(unsigned sampler);

}  // namespace holeshot
