// Places a small texture on a canvas, pixel for pixel.
uniform sampler2D _MainTex;
uniform float _MainTexAspect = 1.0;
uniform float _CanvasSizeW = 256.0;
uniform float _CanvasSizeH = 128.0;
// The texture's size, then how far its centre lies left of and above the canvas's.
uniform vec4 _MainTexSizeOffset = vec4(256.0, 128.0, 0.0, 0.0);

// The layer's colour `nudge` pixels away from this one.
vec4 Layer(vec2 nudge) {
    vec2 pixel = (uv - 0.5) * vec2(_CanvasSizeW, _CanvasSizeH) + _MainTexSizeOffset.zw * vec2(1.0, -1.0) + nudge;
    vec2 at = pixel / (_MainTexSizeOffset.xy * vec2(_MainTexAspect, 1.0)) + 0.5;
    return at == clamp(at, 0.0, 1.0) ? texture(_MainTex, at) : vec4(0.0);
}
