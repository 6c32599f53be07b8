// A wheel's tire, round its rim. Needs wheel.glsl.
uniform sampler2D _TireDiffuse = vec4(1.0);
uniform sampler2D _TireNormal;
uniform sampler2D _TireDecal;
uniform sampler2D _TireAO = vec4(1.0);
uniform vec4 _TireColor = vec4(0.22, 0.23, 0.27, 1.0);
uniform float _RimMaskSize = 1.4;
uniform int _TireEnabled = 1;

// Tires are drawn for the smallest rim; a larger one squeezes the sidewall.
const float kDrawnHole = 0.66;

// The sidewall, with an alpha of 1 where it covers.
vec4 tireAt(vec2 point) {
    float radius = length(point);
    float hole = min(0.1 + 0.4 * _RimMaskSize, 0.95);
    // The sidewall reaches a little under the lip, so that no gap opens between them.
    bool covered = _TireEnabled != 0 && radius <= 1.0 && radius > hole - 0.04;
    float drawnRadius = min(mix(kDrawnHole, 1.0, (radius - hole) / (1.0 - hole)), 0.985);
    float angle = angleOnWheel(point);

    vec3 color = vec3(0.0);
    for (int tap = 0; tap < blurTaps(); ++tap) {
        vec2 at = directionOf(angle + blurOffset(tap) * blurArc()) * drawnRadius;
        vec4 lettering = sampleAt(_TireDecal, at);
        color += mix(sampleAt(_TireDiffuse, at).rgb * _TireColor.rgb, lettering.rgb, lettering.a);
    }
    vec2 along = directionOf(angle);
    float light = lightOn(sampleAt(_TireNormal, along * drawnRadius), along, point / radius);
    color = shade(color / float(blurTaps()), light, 0.1) * sampleAt(_TireAO, along * drawnRadius).r;
    return vec4(color, covered ? 1.0 : 0.0);
}
