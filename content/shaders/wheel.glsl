// What the layers of a wheel share. Points are in wheel radii from the hub, x forward and y up.

uniform float _Rotation;
uniform float _RotationSpeed;
uniform int _BlurPasses = 1;

const float kTurn = 6.2831855;
// A wheel's pixels are finer than the body's, or no spoke pattern could be told from another.
const float kPixelsAcross = 64.0;
uniform int _Quality = 3;
// The blur passes of the layer being worked out, which each shader's main sets first: one that draws several layers
// sets them for each.
int wheelPasses;
// Passes beyond this many are spread over neighbouring pixels instead of costing more samples: lower qualities dither
// the blur more.
int mostTaps() { return _Quality >= 3 ? 3 : _Quality == 2 ? 2 : 1; }

vec2 wheelPoint() { return (floor(uv * kPixelsAcross) + 0.5) / kPixelsAcross * 2.0 - 1.0; }

vec4 sampleAt(sampler2D map, vec2 point) { return textureLod(map, point * 0.5 + 0.5, 0.0); }

// `angle` runs clockwise from the top.
vec2 directionOf(float angle) { return vec2(sin(angle), cos(angle)); }

// Where a point of the quad lies on the spinning wheel.
float angleOnWheel(vec2 point) { return atan(point.x, point.y) - mod(_Rotation, kTurn); }

// The angle that the wheel is smeared over.
float blurArc() { return wheelPasses > 1 ? radians(_RotationSpeed) * 1.5 : 0.0; }

int blurTaps() { return blurArc() < 0.02 ? 1 : min(wheelPasses, mostTaps()); }

// From -0.5 to 0.5 of the smear.
float blurOffset(int tap) {
    vec2 odd = mod(floor(uv * kPixelsAcross), 2.0);
    float dither = wheelPasses > mostTaps() ? (mod(odd.x * 2.0 + odd.y * 3.0, 4.0) + 0.5) / 4.0 : 0.5;
    return (float(tap) + dither) / float(blurTaps()) - 0.5;
}

// Light from above in a few steps: 0 for a face that looks at the camera, from -1 to 1 otherwise.
// The normal was read at direction `inTexture`, and is seen at direction `onQuad`.
float lightOn(vec4 normalSample, vec2 inTexture, vec2 onQuad) {
    vec2 tilt = (normalSample.xy * 2.0 - 1.0) * normalSample.a;
    vec2 seen = onQuad * dot(tilt, inTexture) + vec2(onQuad.y, -onQuad.x) * dot(tilt, vec2(inTexture.y, -inTexture.x));
    return clamp(floor(dot(seen, vec2(-0.5, 0.87)) * 3.0 + 0.5) / 2.0, -1.0, 1.0);
}

// Cool in the shade, and towards white by `shine` in the light.
vec3 shade(vec3 color, float light, float shine) {
    vec3 base = color * 0.86;
    return light < 0.0 ? mix(base, color * vec3(0.36, 0.38, 0.5), -light) : mix(base, color + shine, light);
}

// Both premultiplied.
vec4 over(vec4 top, vec4 below) { return top + below * (1.0 - top.a); }
