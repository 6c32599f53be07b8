#pragma name "Bake/Normal"
#pragma blend premultiplied
#include "bake_layer.glsl"

// A trace of alpha around the layer marks the outline, which spares the body shader four samples a pixel.
void main() {
    vec4 normal = Layer(vec2(0.0));
    const vec2 side = vec2(1.0, 0.0);
    float beside = Layer(side).a + Layer(-side).a + Layer(side.yx).a + Layer(-side.yx).a;
    fragment = vec4(normal.rgb * normal.a, max(normal.a, min(beside, 1.0 / 255.0)));
}
