#pragma name "Shader Graphs/vehicleLit"
const float kLiveryShading = 1.0;
#include "car_body.glsl"
