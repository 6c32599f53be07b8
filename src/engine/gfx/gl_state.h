#pragma once

#include "engine/gfx/shader.h"

namespace holeshot {

/// The renderer's state as the game sets it, in whichever context is current: the software renderer compiles code
/// of its own for each state it meets, so every context that draws for the game sets it here.
void SetBlend(Blend blend);
/// Lays out the vertex buffer bound as a `Vertex` each.
void DescribeVertices();

}  // namespace holeshot
