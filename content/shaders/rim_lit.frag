#pragma name "Shader Graphs/rimLit"
#pragma blend premultiplied
#pragma keep 64 64
#include "rim.glsl"

void main() {
    wheelPasses = _BlurPasses;
    fragment = rimAt(wheelPoint()) * vec4(tint.rgb, 1.0) * tint.a;
}
