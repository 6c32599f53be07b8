#pragma name "Shader Graphs/vehicleEmissionLit"
#pragma keep 256 128
#pragma blend premultiplied
#include "car_maps.glsl"
uniform sampler2D _EmissionTexture;
uniform sampler2D _CutTexture;
uniform int _HeadlightStrength = 0;
uniform int _BrakelightStrength = 0;
uniform int _ReverseStrength = 0;
uniform int _SignalStrength = 0;
uniform vec4 _TintFront = vec4(0.5, 0.5, 0.5, 1.0);
uniform vec4 _TintRear = vec4(0.5, 0.5, 0.5, 1.0);
uniform vec4 _BulbFront = vec4(1.0);
uniform vec4 _BulbRear = vec4(1.0, 0.0, 0.0, 1.0);

// Side lights stay on, so that a bulb's colour shows in the garage too.
const float kSideLight = 0.55;
const vec3 kAmber = vec3(1.0, 0.55, 0.08);

void main() {
    vec3 lamps = texture(_EmissionTexture, uv).rgb;
    float lens = texture(_MaskTexture, uv).b * (1.0 - texture(_CutTexture, uv).a);
    float reverse = min(lamps.r, lamps.g);
    lamps.rg -= reverse;
    float idle = kSideLight * (0.35 + 0.65 * lens);
    vec3 glow = _BulbFront.rgb * lamps.r * (idle + float(_HeadlightStrength) / 80.0) +
                _BulbRear.rgb * lamps.g * (idle + float(_BrakelightStrength) / 40.0) +
                kAmber * lamps.b * float(_SignalStrength) / 25.0 + reverse * float(_ReverseStrength) / 50.0;

    // Mid grey is no tint at all; the further from it, the more the tint takes over.
    vec3 film = uv.x > 0.5 ? _TintFront.rgb : _TintRear.rgb, glass = texture(_DiffuseTexture, uv).rgb;
    glass = mix(glass, film * max(glass.r, glass.b), min(length(film - 0.5) * 1.7, 0.85));
    glass *= (0.55 + 0.65 * Light(texture(_NormalTexture, uv).xy * 2.0 - 1.0)) * (1.0 - 0.45 * lamps.r);

    // A lamp burns towards white once its own colour is full.
    glow += max(max(glow.r, glow.b) - 0.8, 0.0) * 0.3;
    fragment = vec4(glass * lens + glow * mix(vec3(1.0), 0.45 + film, lens), lens) * tint;
}
