#pragma name "Shader Graphs/vehicleLit"
#pragma keep 256 128
uniform float _LiveryShading = 1.0;
#include "car_body.glsl"
