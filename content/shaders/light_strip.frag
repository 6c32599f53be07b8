#pragma name "LightStrip"
#pragma blend additive

// A row of lamps. The first value says which of them are bright, and the second blends the colour.
uniform float _AnimationFloatA = 0.0;
uniform float _AnimationFloatB = 0.0;

void main() {
    float lamp = floor(uv.x);
    float shape = step(fract(uv.x), 0.8) * (1.0 - abs(uv.y * 2.0 - 1.0));
    float chase = 1.0 - 0.85 * fract(_AnimationFloatA - lamp / 8.0);
    fragment = vec4(mix(vec3(0.3, 0.8, 1.0), vec3(1.0, 0.3, 0.7), _AnimationFloatB), min(2.0 * shape, 1.0) * chase);
}
