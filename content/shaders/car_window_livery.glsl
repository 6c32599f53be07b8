// Needs _Film: how much of a livery shows on glass, a parameter so that the road's and the paint booth's glass
// share one program.
#include "car_maps.glsl"
#include "lamp_streak.glsl"
uniform sampler2D _LiveryTexture;
uniform sampler2D _LiveryGloss = vec4(0.6);

void main() {
    vec4 livery = texture(_LiveryTexture, uv);
    float shown = livery.a * texture(_MaskTexture, uv).g;
    if (shown == 0.0) discard;
    float sheen = texture(_LiveryGloss, uv).r * Streak(46.0, 9.0) * 0.2;
    vec3 lit = livery.rgb * texture(_DiffuseTexture, uv).rgb * (0.3 + Light(texture(_NormalTexture, uv).xy * 2.0 - 1.0) * 0.7);
    fragment = vec4(mix(lit, kSky, sheen), shown * _Film) * tint;
}
