#pragma name "Shader Graphs/rimLitIcon"
#pragma blend opaque
#include "rim.glsl"

// The largest rim nearly fills the icon, in a plain tire that sets it off from any panel.
const float kZoom = 0.9;

void main() {
    wheelPasses = _BlurPasses;
    vec2 point = wheelPoint();
    float radius = length(point);
    float tireLight = radius > 0.88 ? floor(dot(point, vec2(-0.5, 0.87)) * 1.5 + 0.5) : 0.0;
    vec3 behind = radius > 0.73 ? shade(vec3(0.2, 0.21, 0.26), tireLight, 0.1) : vec3(0.06, 0.065, 0.09);
    if (radius > 0.965) behind = vec3(0.04, 0.05, 0.09);
    fragment = over(rimAt(point * kZoom), vec4(behind, 1.0)) * step(radius, 1.0);
}
