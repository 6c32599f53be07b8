// Needs _LiveryShading: how much of the light's shading falls on a livery. A parameter, so that the road's and the
// paint booth's bodies share one program.
// An avatar's texture is a sheet of frames. Its quad shows the first, and this slides it along by whole pixels.
uniform float _FrameOffset = 0.0;
#define uv (uv + vec2(floor(_FrameOffset * 256.0 + 0.5) / 256.0, 0.0))
#include "car_maps.glsl"
#include "lamp_streak.glsl"
#include "car_coat.glsl"
uniform sampler2D _CutTexture;
uniform sampler2D _LiveryTexture;
uniform sampler2D _LiveryGloss = vec4(0.6);
uniform vec4 _Recoat = vec4(0.0);
uniform float _RecoatStrength = 0.0;
uniform float _PaintGloss = 0.6;
uniform float _PaintMetal = 0.0;
uniform sampler2D _ExhaustDiffuseTexture;
uniform sampler2D _ExhaustNormalTexture;
uniform vec4 _ExhaustOffset = vec4(0.0);
uniform float _ExhaustHeat = 0.0;

const vec3 kOutline = vec3(0.027, 0.031, 0.05);

float Flake() {
    vec2 pixel = floor(uv * kBodySize);
    float noise = fract(dot(pixel, vec2(0.7549, 0.5698)));
    return fract(noise * noise * 97.0) - 0.5;
}

vec3 Paint(vec2 normal, vec4 livery) {
    float gloss = mix(_PaintGloss, texture(_LiveryGloss, uv).r, livery.a);
    float metal = _PaintMetal * (1.0 - livery.a), mirror = metal * metal;

    // What leans up mirrors the sky, brightest at the horizon; what leans down mirrors the road.
    bool sky = normal.y > 0.0;
    float scene = sky ? 0.55 + abs(normal.y - 0.3) * 1.7 : 0.1 - normal.y * 1.1;
    float tone = mix(Light(normal) + gloss * (sky ? 0.18 : -0.22) - 0.05, scene, mirror);
    tone = Stepped(tone + (metal - mirror) * (Flake() * 0.32 - 0.3));

    vec3 color = mix(_ColorLow.rgb, _ColorHigh.rgb, tone);
    color *= mix(vec3(1.0), sky ? vec3(0.6, 0.8, 1.0) + (tone - 0.5) * vec3(0.8, 0.4, 0.0) : vec3(1.1, 0.9, 0.8), mirror);
    color = mix(color, _Recoat.rgb * (0.2 + 0.95 * tone), _RecoatStrength);
    color = Pearled(color, length(normal), tone);
    color = mix(color, livery.rgb * mix(vec3(0.36, 0.36, 0.46), vec3(1.0), mix(1.0, tone, _LiveryShading)), livery.a);

    float glint = normal.y > 0.53 ? 0.6 : normal.y > 0.3 ? 0.12 : 0.0;
    glint += sky ? Streak(620.0, 30.0) * gloss * 0.22 : 0.0;
    return mix(color, kSky, glint * _Highlight * mix(1.0, _LiveryShading, livery.a));
}

void main() {
    vec4 bent = texture(_NormalTexture, uv), tip = Placed(_ExhaustDiffuseTexture, _ExhaustOffset.xy);
    vec3 mask = texture(_MaskTexture, uv).rgb;
    vec4 diffuse = texture(_DiffuseTexture, uv);
    float covered = max(diffuse.a, step(0.001, bent.a)) * (1.0 - mask.g) * (1.0 - texture(_CutTexture, uv).a);
    if (covered + tip.a == 0.0) discard;

    vec2 normal = bent.a > 0.5 ? bent.xy * 2.0 - 1.0 : vec2(0.0);
    vec4 tipBent = Placed(_ExhaustNormalTexture, _ExhaustOffset.xy);
    normal = mix(normal, (tipBent.xy * 2.0 - 1.0) * tipBent.a, tip.a);
    vec3 plain = vec3(0.5 + 0.8 * Light(normal));

    // A weak red in the mask is a factory stripe or moulding: it keeps its own colour until a livery covers it.
    vec4 livery = texture(_LiveryTexture, uv);
    vec3 paint = Paint(normal, livery);
    vec3 color = mask.r > 0.5 ? diffuse.rgb * paint : mix(diffuse.rgb * plain, paint, livery.a * step(0.1, mask.r));
    color += RimLight(max(normal.y, abs(normal.x)));
    color = mix(kOutline, color, diffuse.a);
    color = mix(color, tip.rgb * plain + vec3(1.0, 0.3, 0.05) * _ExhaustHeat, tip.a);
    fragment = vec4(color, max(covered, tip.a)) * tint;
}
