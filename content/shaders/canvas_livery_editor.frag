#pragma name "Shader Graphs/canvasLiveryEditor"
#pragma late
#include "livery_cursor.glsl"
// Lies over the car: the cursor and the canvas's edge, and on request the whole livery, flat.
uniform sampler2D _LiveryTexture;
uniform sampler2D _Cursor;
uniform vec4 _CursorOffset = vec4(256.0, 128.0, 0.0, 0.0);
uniform int _CanvasViewOn = 0;

const vec2 kCanvas = vec2(256.0, 128.0);

float Covered(vec2 pixel) {
    return step(0.01, AtCursor(_Cursor, vec2(textureSize(_Cursor, 0)), pixel, kCanvas, _CursorOffset.xy).a);
}

// 1 on the cursor's shape, or within `reach` of it.
float Near(vec2 pixel, float reach) {
    vec2 slant = vec2(reach, -reach);
    return max(max(Covered(pixel + reach), Covered(pixel - reach)), max(Covered(pixel + slant), Covered(pixel - slant)));
}

void main() {
    vec2 pixel = uv * kCanvas;
    float hair = fwidth(pixel.x);
    vec4 color = vec4(0.0);
    if (_CanvasViewOn == 1) {
        vec2 square = floor(pixel / 8.0);
        vec4 livery = texture(_LiveryTexture, uv);
        color = vec4(mix(vec3(0.42, 0.44, 0.5) + 0.07 * mod(square.x + square.y, 2.0), livery.rgb, livery.a), 1.0);
    }

    vec2 edge = min(pixel, kCanvas - pixel);
    if (min(edge.x, edge.y) < hair * 1.5) color = vec4(1.0, 1.0, 1.0, max(color.a, 0.22));

    // White inside black, so that it shows on any paint. Four ticks help to find a small one.
    vec2 away = abs(pixel - (kCanvas * 1.5 - _CursorOffset.xy));
    float along = max(away.x, away.y), across = min(away.x, away.y);
    if (along < 22.0) {
        bool tick = along > 17.0, outside = Covered(pixel) == 0.0;
        if (tick ? across < hair * 2.0 : outside && Near(pixel, hair * 2.5) > 0.0) color = vec4(0.0, 0.0, 0.0, 1.0);
        if (tick ? across < hair : outside && Near(pixel, hair * 1.2) > 0.0) color = vec4(1.0);
    }
    if (color.a == 0.0) discard;
    fragment = color;
}
