// Needs car_maps.glsl. It reads where the car stands, so a kept picture that includes it is painted again as the car
// moves, unless its shader keeps it in two layers (`#pragma keep` with the shader that shows them).
// While those are painted, 0 for none of the streak and 1 for the streak everywhere; -1 otherwise.
uniform float _KeptLayer = -1.0;

// 1 inside the slanted reflection of a lamp, which slides along the car as it drives past.
float Streak(float spacing, float width) {
    if (_KeptLayer >= 0.0) return _KeptLayer;
    vec2 pixel = uv * kBodySize;
    float along = world.x * kPixelsPerUnit - fract(pixel.x) - floor(pixel.y) * 0.8 + 0.1;
    return step(mod(along, spacing), width);
}
