#pragma name "Shader Graphs/brakeLit"
#pragma blend alpha
#pragma keep 64 64
#include "wheel.glsl"
#include "brake.glsl"

void main() {
    wheelPasses = _BlurPasses;
    fragment = brakeAt(wheelPoint()) * tint;
}
