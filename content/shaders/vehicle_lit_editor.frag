#pragma name "Shader Graphs/vehicleLitEditor"
#pragma keep 256 128
// Nearly flat, so that the painter sees the colours that were picked.
uniform float _LiveryShading = 0.35;
#include "car_body.glsl"
