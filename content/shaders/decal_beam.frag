#pragma name "Decal/Beam"
#pragma blend additive

// The glow's code in the colour of the road's head lamps, so that every car's pool can share one material and one draw.
uniform vec4 _Color = vec4(0.352941185, 0.321568638, 0.219607845, 1.0);

void main() {
    float glow = smoothstep(1.0, 0.0, length(uv * 2.0 - 1.0));
    fragment = vec4(_Color.rgb * glow, tint.a);
}
