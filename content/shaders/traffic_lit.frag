#pragma name "Shader Graphs/trafficLit"
#pragma blend premultiplied
#include "traffic_body.glsl"

// It has no lamps to switch, so its lenses are simply bright.
void main() { fragment = Body(_ColorLow.rgb, _ColorHigh.rgb, 0.45) * vec4(vec3(1.0 + texture(_MaskTexture, uv).b * 0.5), 1.0); }
