#pragma name "Decal/Glow"
#pragma blend additive

uniform vec4 _Color = vec4(1.0);

void main() {
    float glow = smoothstep(1.0, 0.0, length(uv * 2.0 - 1.0));
    fragment = vec4(_Color.rgb * glow, tint.a);
}
