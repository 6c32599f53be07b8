#pragma name "Decal/Shadow"

// Squarer than an ellipse, as a car is.
void main() {
    vec2 edge = abs(uv * 2.0 - 1.0);
    float cover = smoothstep(1.0, 0.72, edge.x) * smoothstep(1.0, 0.35, edge.y);
    fragment = vec4(0.01, 0.01, 0.04, 0.78 * cover * tint.a);
}
