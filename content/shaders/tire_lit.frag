#pragma name "Shader Graphs/tireLit"
#pragma blend alpha
#pragma keep 64 64
#include "wheel.glsl"
#include "tire.glsl"

void main() {
    wheelPasses = _BlurPasses;
    fragment = tireAt(wheelPoint()) * tint;
}
