#pragma name "Shader Graphs/parkedShader"
#pragma blend premultiplied
#include "traffic_body.glsl"
uniform vec4 _Color = vec4(1.0);

// Dimmed, so that nobody takes it for traffic.
void main() { fragment = Body(Shaded(_Color.rgb), _Color.rgb, 1.0) * vec4(0.68, 0.68, 0.8, 1.0); }
