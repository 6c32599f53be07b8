#pragma name "Bake/Brush"
#pragma late
#pragma blend opaque
#include "livery_cursor.glsl"
// Gives the layer with one more stamp on it.
uniform sampler2D _MainTex;
uniform sampler2D _BrushTex;
uniform vec4 _BrushColor = vec4(1.0);
uniform int _IsEraser = 0;
uniform float _MainTexAspect = 1.0;
uniform float _CanvasSizeW = 256.0;
uniform float _CanvasSizeH = 128.0;
// The stamp's size, then the cursor.
uniform vec4 _MainTexSizeOffset;

void main() {
    vec2 canvas = vec2(_CanvasSizeW, _CanvasSizeH), size = _MainTexSizeOffset.xy * vec2(_MainTexAspect, 1.0);
    vec4 layer = texture(_MainTex, uv);
    vec4 stamp = AtCursor(_BrushTex, size, uv * canvas, canvas, _MainTexSizeOffset.zw) * _BrushColor;

    float added = _IsEraser == 1 ? 0.0 : stamp.a, kept = layer.a * (1.0 - stamp.a), alpha = added + kept;
    fragment = alpha > 0.0 ? vec4((stamp.rgb * added + layer.rgb * kept) / alpha, alpha) : vec4(0.0);
}
