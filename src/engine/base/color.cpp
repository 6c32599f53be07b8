/*
 * Converts colours between floats, HSV, hex text and bytes.
 */
#include "engine/base/color.h"

#include <charconv>

namespace holeshot {

Color Color::FromHsv(float hue, float saturation, float value, float alpha) {
    const auto channel = [&](float shift) {
        // Only the fraction of the hue counts, so 1.25 is the same as 0.25. For a hue of 1/3 at
        // full saturation and value, k is 1, 5 and 3 for red, green and blue, which gives 0, 1 and
        // 0: green.
        const float k = std::fmod(shift + (hue - std::floor(hue)) * 6, 6.0f);
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

std::optional<Color> Color::FromHexText(std::string_view text) {
    uint32_t bits = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, (bits & 0xff) / 255.0f);
}

Vec3 Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float range = high - std::min({r, g, b});
    // Greys have no hue, and black would divide by zero below.
    if (range <= 0) return {0, 0, high};
    const float sixths = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    // Hues between magenta and red come out negative and wrap: (1, 0, 0.5) gives -0.5, then 5.5
    // sixths.
    return {(sixths < 0 ? sixths + 6 : sixths) / 6, range / high, high};
}

Pixel Color::ToPixel() const {
    const auto byte = [](float channel) { return static_cast<uint8_t>(std::lrint(Clamp01(channel) * 255)); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

}  // namespace holeshot
