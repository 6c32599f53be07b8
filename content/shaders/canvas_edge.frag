#pragma name "Livery/CanvasEdge"
#pragma late
// The hairline round the livery editor's canvas, as its own shader draws it where the cursor is not.
const vec2 kCanvas = vec2(256.0, 128.0);

void main() {
    vec2 pixel = uv * kCanvas;
    vec2 edge = min(pixel, kCanvas - pixel);
    if (min(edge.x, edge.y) >= fwidth(pixel.x) * 1.5) discard;
    fragment = vec4(1.0, 1.0, 1.0, 0.22);
}
