#pragma name "Kept/Streaked"
#pragma blend premultiplied
// Shows a body kept without its lamp streak and with it everywhere, each pixel from the one where the streak falls.
#include "car_maps.glsl"
#include "lamp_streak.glsl"
uniform sampler2D _MainTex;
uniform sampler2D _Streaked;

void main() { fragment = Streak(620.0, 30.0) > 0.5 ? texture(_Streaked, uv) : texture(_MainTex, uv); }
