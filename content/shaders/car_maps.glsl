// What the shaders of a car's body share: its baked maps, and the light that falls on it.
uniform sampler2D _DiffuseTexture;
uniform sampler2D _NormalTexture;
uniform sampler2D _MaskTexture;

const vec2 kBodySize = vec2(256.0, 128.0);
const float kPixelsPerUnit = 56.0;
const vec3 kSky = vec3(0.9, 0.95, 1.0);

// From above, and falling off towards the nose and the tail.
float Light(vec2 normal) { return 0.58 + 0.8 * normal.y - 0.3 * normal.x * normal.x; }

// A small texture whose centre lies `offset` pixels from the body's.
vec4 Placed(sampler2D picture, vec2 offset) {
    vec2 at = ((uv - 0.5) * kBodySize - offset) / vec2(textureSize(picture, 0)) + 0.5;
    return at == clamp(at, 0.0, 1.0) ? texture(picture, at) : vec4(0.0);
}
