#pragma once

#include "engine/gfx/mesh.h"

namespace holeshot {

/// The canvas that lies over the car in the livery editor, in the car's own y-z plane and centred on it. Its shader
/// draws the cursor, a hairline round the edge and, on request, the whole livery; whatever else it covers it leaves
/// alone but still pays for, so without the livery it covers only the cursor. `cursorOffset` is the shader's
/// "_CursorOffset".
Mesh CanvasMesh(Vec2 cursorOffset, bool wholeCanvas);
/// The rest of the hairline round the edge, for a shader that draws only that: none when the canvas covers it all.
Mesh CanvasEdgeMesh(Vec2 cursorOffset, bool wholeCanvas);

}  // namespace holeshot
