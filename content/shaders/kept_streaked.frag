#pragma name "Kept/Streaked"
#pragma blend premultiplied
// Shows a body or its glass kept without its lamp streak and with it everywhere, each pixel from the one where the
// streak falls.
#include "car_maps.glsl"
#include "lamp_streak.glsl"
uniform sampler2D _MainTex;
uniform sampler2D _Streaked;
uniform float _Spacing = 620.0;
uniform float _Width = 30.0;

void main() { fragment = Streak(_Spacing, _Width) > 0.5 ? texture(_Streaked, uv) : texture(_MainTex, uv); }
