// A wheel's brake, behind its tire and rim. Needs wheel.glsl.
uniform sampler2D _BrakeDiskDiffuse;
uniform sampler2D _BrakeDiskEmission;
uniform sampler2D _BrakeCaliperDiffuse;
uniform vec4 _CaliperColor = vec4(1.0);
uniform vec4 _CaliperOffset;
uniform float _BrakeFadeIntensity;
uniform float _BrakeDiskEmissiveIntensity;
uniform int _BrakeEnabled;

// The dark inside of the wheel, which hides whatever is behind the car.
const vec3 kInside = vec3(0.04, 0.045, 0.065);
const float kInsideRadius = 0.8;
// The disk lies in the rim's shadow, which also lets the spokes stand out.
const float kShadow = 0.55;
const vec3 kTemperedSteel = vec3(0.75, 0.6, 1.0);

// The disk and caliper, with the alpha of the dark inside that holds them.
vec4 brakeAt(vec2 point) {
    float radius = length(point);
    float angle = angleOnWheel(point);

    vec4 disk = vec4(0.0);
    for (int tap = 0; tap < blurTaps(); ++tap) {
        disk += sampleAt(_BrakeDiskDiffuse, directionOf(angle + blurOffset(tap) * blurArc()) * radius);
    }
    disk /= float(blurTaps());
    vec4 glow = sampleAt(_BrakeDiskEmission, point);
    vec3 steel = disk.rgb * kShadow * mix(vec3(1.0), kTemperedSteel, min(_BrakeFadeIntensity, 1.0));
    steel += glow.rgb * glow.a * _BrakeDiskEmissiveIntensity;

    vec4 caliper = sampleAt(_BrakeCaliperDiffuse, point - _CaliperOffset.xy);
    vec3 brake = mix(mix(kInside, steel, disk.a), caliper.rgb * _CaliperColor.rgb, caliper.a);
    return vec4(_BrakeEnabled != 0 ? brake : kInside, step(radius, kInsideRadius));
}
