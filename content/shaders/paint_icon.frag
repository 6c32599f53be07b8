#pragma name "Interface/PaintIcon"
#include "car_coat.glsl"

uniform sampler2D _DiffuseTexture = vec4(1.0);
uniform sampler2D _MaskTexture = vec4(0.0);
uniform vec4 _Recoat = vec4(0.0);
uniform float _RecoatStrength = 0.0;

// Where the mask is red, the picture's brightness picks the paint's tone.
void main() {
    vec4 picture = texture(_DiffuseTexture, uv);
    vec4 mask = texture(_MaskTexture, uv);
    float tone = Stepped(picture.g + 0.15);
    vec3 paint = Pearled(mix(_ColorLow.rgb, _ColorHigh.rgb, tone), 1.0 - picture.g, tone);
    paint = mix(paint, _Recoat.rgb * (0.2 + 0.95 * tone), _RecoatStrength);
    paint += _Highlight * 0.4 * smoothstep(0.85, 1.0, picture.g);
    fragment = vec4(mix(picture.rgb, paint, mask.r * mask.a), picture.a) * tint;
}
