#pragma name "Bake/Emission"
#pragma blend additive
#include "bake_layer.glsl"

// Added, so that one lamp's halo does not put out its neighbour.
void main() { fragment = Layer(vec2(0.0)); }
