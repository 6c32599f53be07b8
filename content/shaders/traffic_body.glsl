// The body of a car that is drawn in one piece: paint between two colours, trim, lenses and clear glass.
#include "car_maps.glsl"
#include "lamp_streak.glsl"
#include "car_coat.glsl"

// Premultiplied.
vec4 Body(vec3 low, vec3 high, float glassOpacity) {
    vec4 diffuse = texture(_DiffuseTexture, uv), bent = texture(_NormalTexture, uv);
    vec3 mask = texture(_MaskTexture, uv).rgb;
    vec2 normal = (bent.xy * 2.0 - 1.0) * bent.a;
    if (mask.g > 0.5) {
        vec3 glass = mix(vec3(0.07, 0.1, 0.18), vec3(0.5, 0.62, 0.8), normal.y * 0.5 + Streak(46.0, 9.0) * 0.3);
        return vec4(glass, 1.0) * glassOpacity;
    }
    bool sky = normal.y > 0.0;
    vec3 paint = mix(low, high, Stepped(Light(normal) + (sky ? 0.05 : -0.18)));
    float glint = (normal.y > 0.53 ? 0.36 : normal.y > 0.3 ? 0.07 : 0.0) + (sky ? Streak(620.0, 30.0) * 0.08 : 0.0);
    vec3 plain = vec3(0.42, 0.42, 0.5) + 0.7 * Light(normal);
    return vec4(diffuse.rgb * (mask.r > 0.5 ? mix(paint, kSky, glint) : plain), 1.0) * diffuse.a;
}

// Shadows lean towards the blue of the night.
vec3 Shaded(vec3 color) { return color * vec3(0.3, 0.3, 0.42); }
