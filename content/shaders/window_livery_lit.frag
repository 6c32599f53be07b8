#pragma name "Shader Graphs/windowLiveryLit"
#pragma keep 256 128 "Kept/Streaked" 46 9
// Perforated film: the cabin still shows through.
uniform float _Film = 0.45;
#include "car_window_livery.glsl"
