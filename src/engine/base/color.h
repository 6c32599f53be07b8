#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace holeshot {

/// A colour as textures hold it. Alpha is not premultiplied.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Red, green, blue and alpha, usually from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color From(Pixel p) { return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f}; }
    /// From "#rrggbb" or "#rrggbbaa"; nothing from any other text.
    static std::optional<Color> FromHexText(std::string_view text);
    /// Hue, saturation and value, each from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value, float alpha = 1);

    Vec3 ToHsv() const;
    Pixel ToPixel() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace holeshot
