#pragma name "Bake/Straighten"
#pragma blend opaque
uniform sampler2D _MainTex;

// Blending onto a clear canvas leaves colours multiplied by their alpha, which would darken thin paint.
void main() {
    vec4 color = texture(_MainTex, uv);
    fragment = color.a > 0.0 ? vec4(color.rgb / color.a, color.a) : vec4(0.0);
}
