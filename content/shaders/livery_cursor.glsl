// The colour at `pixel` of a small picture that is centred on the editor's cursor. Pixels count from the bottom left
// corner of the canvas; `offset` is one and a half canvases less the cursor.
vec4 AtCursor(sampler2D picture, vec2 size, vec2 pixel, vec2 canvas, vec2 offset) {
    vec2 at = (pixel - (canvas * 1.5 - offset)) / size + 0.5;
    return at == clamp(at, 0.0, 1.0) ? textureLod(picture, at, 0.0) : vec4(0.0);
}
