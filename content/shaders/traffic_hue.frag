#pragma name "Traffic/Hue"
#pragma blend premultiplied
#include "traffic_body.glsl"
uniform sampler2D _EmissionTexture;
// In degrees, with the saturation and the value that go with it.
uniform float _ColorHue = 0.0;
uniform vec2 _Tone = vec2(0.5, 0.8);
uniform float _FLBrightness = 0.0;
uniform float _RLBrightness = 0.0;
uniform float _SLBrightness = 0.0;

void main() {
    vec3 pure = clamp(abs(mod(_ColorHue / 60.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    vec3 paint = mix(vec3(1.0), pure, _Tone.x) * _Tone.y;
    vec3 lamps = texture(_EmissionTexture, uv).rgb;
    float rear = _RLBrightness / 1000.0;
    vec3 glow = vec3(1.0, 0.9, 0.66) * lamps.r * _FLBrightness / 1000.0 +
                vec3(1.0, 0.14, 0.1) * lamps.g * rear * rear * 3.2 + vec3(1.0, 0.55, 0.08) * lamps.b * _SLBrightness / 70.0;
    fragment = Body(Shaded(paint), paint, 0.45) + vec4(glow, 0.0);
}
