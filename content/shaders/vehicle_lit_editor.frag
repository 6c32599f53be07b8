#pragma name "Shader Graphs/vehicleLitEditor"
// Nearly flat, so that the painter sees the colours that were picked.
const float kLiveryShading = 0.35;
#include "car_body.glsl"
