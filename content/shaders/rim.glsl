// A spoke texture holds one spoke, pointing up, which is repeated round the hub. Decals keep their own colour.
#include "wheel.glsl"

uniform sampler2D _SpokeADiffuse;
uniform sampler2D _SpokeADecal;
uniform sampler2D _SpokeANormal;
uniform sampler2D _SpokeBDiffuse;
uniform sampler2D _SpokeBDecal;
uniform sampler2D _SpokeBNormal;
uniform sampler2D _BarrelDiffuse;
uniform sampler2D _BarrelDecal;
uniform sampler2D _BarrelNormal;
uniform int _SpokeAEnabled = 1;
uniform int _SpokeBEnabled = 1;
uniform int _BarrelEnabled = 1;
uniform float _SpokeACount;
uniform float _SpokeBCount;
uniform vec4 _RimColorA = vec4(1.0);
uniform vec4 _RimColorB = vec4(1.0);

// Premultiplied. `shift` turns the layer by that share of the gap between two spokes.
vec4 rimLayer(sampler2D diffuse, sampler2D decal, sampler2D normals, vec3 paint, float count, float shift, vec2 point,
              int taps) {
    float radius = length(point);
    float sector = kTurn / max(count, 1.0);
    float angle = angleOnWheel(point);
    float arc = min(blurArc(), sector);

    vec4 sum = vec4(0.0);
    for (int tap = 0; tap < taps; ++tap) {
        vec2 along = directionOf((fract((angle + blurOffset(tap) * arc) / sector + 0.5 + shift) - 0.5) * sector);
        vec4 metal = sampleAt(diffuse, along * radius);
        vec4 sticker = sampleAt(decal, along * radius);
        float light = lightOn(sampleAt(normals, along * radius), along, point / radius);
        sum += vec4(shade(mix(metal.rgb * paint, sticker.rgb, sticker.a), light, 0.2), 1.0) * max(metal.a, sticker.a);
    }
    return sum / float(taps);
}

// Premultiplied.
vec4 rimAt(vec2 point) {
    vec4 rim = vec4(0.0);
    if (_BarrelEnabled != 0) {
        rim = rimLayer(_BarrelDiffuse, _BarrelDecal, _BarrelNormal, _RimColorB.rgb, 1.0, 0.0, point, 1);
    }
    if (_SpokeBEnabled != 0 && _SpokeBCount > 0.0) {
        rim = over(rimLayer(_SpokeBDiffuse, _SpokeBDecal, _SpokeBNormal, _RimColorB.rgb, _SpokeBCount, 0.5, point,
                            blurTaps()), rim);
    }
    if (_SpokeAEnabled != 0 && _SpokeACount > 0.0) {
        rim = over(rimLayer(_SpokeADiffuse, _SpokeADecal, _SpokeANormal, _RimColorA.rgb, _SpokeACount, 0.0, point,
                            blurTaps()), rim);
    }
    return rim;
}
