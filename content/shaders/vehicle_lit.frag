#pragma name "Shader Graphs/vehicleLit"
#pragma keep 256 128 "Kept/Streaked" 620 30
const float kLiveryShading = 1.0;
// An avatar's texture is a sheet of frames. Its quad shows the first, and this slides it along by whole pixels.
uniform float _FrameOffset = 0.0;
#define uv (uv + vec2(floor(_FrameOffset * 256.0 + 0.5) / 256.0, 0.0))
#include "car_body.glsl"
