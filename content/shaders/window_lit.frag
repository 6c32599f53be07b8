#pragma name "Shader Graphs/windowLit"
#pragma keep 256 128 "Kept/Streaked" 46 9
#include "car_maps.glsl"
#include "lamp_streak.glsl"
#include "car_coat.glsl"
uniform float _WindowOpacity = 0.35;

void main() {
    float glass = texture(_MaskTexture, uv).g;
    if (glass == 0.0) discard;
    vec2 normal = texture(_NormalTexture, uv).xy * 2.0 - 1.0;
    float tone = Stepped(0.1 + normal.y * 1.2), turn = length(normal);
    vec3 color = Pearled(mix(_ColorLow.rgb, _ColorHigh.rgb, tone), turn, tone) * texture(_DiffuseTexture, uv).rgb;

    // Reflections lie on the glass, so they hide the cabin even when the tint is clear.
    float glint = _Highlight * (Streak(46.0, 9.0) * 0.2 + step(0.5, turn) * 0.3);
    fragment = vec4(mix(color, kSky, glint) + RimLight(turn), glass * mix(_WindowOpacity, 1.0, glint)) * tint;
}
