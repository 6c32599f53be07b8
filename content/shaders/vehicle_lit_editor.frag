#pragma name "Shader Graphs/vehicleLitEditor"
#pragma keep 256 128
// Nearly flat, so that the painter sees the colours that were picked.
const float kLiveryShading = 0.35;
#include "car_body.glsl"
