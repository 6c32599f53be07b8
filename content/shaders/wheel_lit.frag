#pragma name "Shader Graphs/wheelLit"
#pragma blend premultiplied
#pragma keep 64 64
#include "rim.glsl"
#include "brake.glsl"
#include "tire.glsl"

// A whole wheel in one pass over the tire's quad: the brake, the tire over it and the rim over both, each as its own
// shader draws it over its own quad, for a wheel whose rim is turned by `_Rotation` alone.
uniform int _BrakeBlurPasses = 1;

// Whether the pixel lies on the quad of the brake and the rim, which reach only as far as the largest rim.
bool onInnerQuad() { return all(lessThanEqual(abs(uv - 0.5), vec2(0.4))); }

void main() {
    bool inner = onInnerQuad();
    vec4 brake = vec4(0.0), rim = vec4(0.0);
    if (inner) {
        wheelPasses = _BrakeBlurPasses;
        brake = brakeAt(wheelPoint()) * tint;
        brake.rgb *= brake.a;
    }
    wheelPasses = _BlurPasses;
    vec4 tire = tireAt(wheelPoint()) * tint;
    tire.rgb *= tire.a;
    if (inner) rim = rimAt(wheelPoint()) * vec4(tint.rgb, 1.0) * tint.a;
    fragment = over(rim, over(tire, brake));
}
