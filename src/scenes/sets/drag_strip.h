#pragma once

#include "engine/gfx/renderer.h"
#include "engine/scene/object.h"

namespace holeshot {

/// Lanes at z = -6 and z = -2, from the start at x = 0 to x = 2000. Made for a camera near z = -19.
void BuildDragStrip(Object& parent);

/// Over both lanes, at its parent's x. The parent belongs at y = 0 and z = 0.
void BuildFinishGantry(Object& parent);

/// The start lights, between the lanes and ahead of the line, under the same parent as the strip.
/// The material is the tree's own, and answers "_StagingFloat", "_SetFloat" and "_RaceStarted".
MeshRenderer& BuildLightTree(Object& parent);

}  // namespace holeshot
