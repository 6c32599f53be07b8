#pragma name "Bake/Stack"
#pragma late
#pragma blend opaque
#include "livery_cursor.glsl"
// Lays up to eight layers over one another in one pass, each as "Bake/Over" would blend it onto the last in eight
// bits, so that the result is the same to the byte.
uniform sampler2D _Below;
uniform int _HasBelow = 0;
uniform int _Layers = 0;
uniform sampler2D _Layer0;
uniform sampler2D _Layer1;
uniform sampler2D _Layer2;
uniform sampler2D _Layer3;
uniform sampler2D _Layer4;
uniform sampler2D _Layer5;
uniform sampler2D _Layer6;
uniform sampler2D _Layer7;
// Each layer's size, then how far its centre lies left of and above the canvas's, as "_MainTexSizeOffset" is.
uniform vec4 _Place0;
uniform vec4 _Place1;
uniform vec4 _Place2;
uniform vec4 _Place3;
uniform vec4 _Place4;
uniform vec4 _Place5;
uniform vec4 _Place6;
uniform vec4 _Place7;
uniform vec2 _Canvas = vec2(256.0, 128.0);
// 1 for the finished picture, with its colours divided by its alpha; 0 to go on with more layers.
uniform int _Straighten = 1;
// Which of the eight takes a stamp as it is laid, as "Bake/Brush" lays it onto that layer in the same frame, or -1: the
// stack is laid from the layer as it was, so that both are painted side by side and copied into place together.
uniform int _Stamped = -1;
uniform sampler2D _BrushTex;
uniform vec4 _BrushColor = vec4(1.0);
uniform int _IsEraser = 0;
// The stamp's size, then the cursor.
uniform vec4 _BrushSizeOffset = vec4(1.0);

ivec4 Bytes(vec4 color) { return ivec4(round(color * 255.0)); }

// The layer's texel with the stamp on it, worked out as "Bake/Brush" does. Only a layer that lies square on the canvas
// is stamped here, so its pixels are the canvas's.
vec4 Stamped(vec4 layer) {
    vec4 stamp = AtCursor(_BrushTex, _BrushSizeOffset.xy, uv * _Canvas, _Canvas, _BrushSizeOffset.zw) * _BrushColor;
    float added = _IsEraser == 1 ? 0.0 : stamp.a, kept = layer.a * (1.0 - stamp.a), alpha = added + kept;
    return alpha > 0.0 ? vec4((stamp.rgb * added + layer.rgb * kept) / alpha, alpha) : vec4(0.0);
}

// a x b / 255, rounded, as the renderer blends eight-bit colours.
ivec3 Scaled(ivec3 a, int b) {
    ivec3 t = a * b;
    return (t + (t >> 8) + 128) >> 8;
}

// The texel that nearest sampling would take, fetched. The renderer runs both sides of every branch, so a layer that is
// not there blends as nothing rather than being skipped.
ivec4 Over(ivec4 below, sampler2D layer, vec4 place, int index) {
    vec2 pixel = (uv - 0.5) * _Canvas + place.zw * vec2(1.0, -1.0);
    vec2 at = pixel / place.xy + 0.5;
    ivec2 texel = clamp(ivec2(floor(at * place.xy)), ivec2(0), ivec2(place.xy) - 1);
    // Nothing, off the layer: that leaves what lies below as it is.
    vec4 read = texelFetch(layer, texel, 0);
    if (index == _Stamped) read = Stamped(read);
    ivec4 color = index < _Layers && at == clamp(at, 0.0, 1.0) ? Bytes(read) : ivec4(0);
    ivec3 rgb = min(Scaled(color.rgb, color.a) + Scaled(below.rgb, 255 - color.a), 255);
    int alpha = min(color.a + Scaled(ivec3(below.a), 255 - color.a).x, 255);
    return ivec4(rgb, alpha);
}

void main() {
    ivec4 stack = _HasBelow == 1 ? Bytes(texelFetch(_Below, ivec2(gl_FragCoord.xy), 0)) : ivec4(0);
    stack = Over(stack, _Layer0, _Place0, 0);
    stack = Over(stack, _Layer1, _Place1, 1);
    stack = Over(stack, _Layer2, _Place2, 2);
    stack = Over(stack, _Layer3, _Place3, 3);
    stack = Over(stack, _Layer4, _Place4, 4);
    stack = Over(stack, _Layer5, _Place5, 5);
    stack = Over(stack, _Layer6, _Place6, 6);
    stack = Over(stack, _Layer7, _Place7, 7);
    vec4 color = vec4(stack) * (1.0 / 255.0);
    if (_Straighten == 0) {
        fragment = color;
    } else {
        // Blending onto a clear canvas leaves colours multiplied by their alpha, which would darken thin paint.
        fragment = color.a > 0.0 ? vec4(color.rgb / color.a, color.a) : vec4(0.0);
    }
}
