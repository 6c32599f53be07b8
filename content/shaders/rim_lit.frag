#pragma name "Shader Graphs/rimLit"
#pragma blend premultiplied
#include "rim.glsl"

void main() { fragment = rimAt(wheelPoint()) * vec4(tint.rgb, 1.0) * tint.a; }
