#pragma name "Shader Graphs/windowLiveryEditor"
#pragma keep 256 128
// Stronger than on the road, so that the painter sees each stroke.
uniform float _Film = 0.8;
#include "car_window_livery.glsl"
