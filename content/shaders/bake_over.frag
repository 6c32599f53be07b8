#pragma name "Bake/Over"
#include "bake_layer.glsl"

void main() { fragment = Layer(vec2(0.0)); }
