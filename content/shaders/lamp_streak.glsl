// Needs car_maps.glsl. It reads where the car stands, so a kept picture that includes it is painted again as the car
// moves.
// 1 inside the slanted reflection of a lamp, which slides along the car as it drives past.
float Streak(float spacing, float width) {
    vec2 pixel = uv * kBodySize;
    float along = world.x * kPixelsPerUnit - fract(pixel.x) - floor(pixel.y) * 0.8 + 0.1;
    return step(mod(along, spacing), width);
}
