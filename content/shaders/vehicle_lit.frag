#pragma name "Shader Graphs/vehicleLit"
#pragma keep 256 128 "Kept/Streaked" 620 30
uniform float _LiveryShading = 1.0;
#include "car_body.glsl"
