#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace holeshot {

/// Pixels in main memory. Row 0 is the bottom one, as in textures.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2i Size() const { return {width, height}; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    std::vector<Pixel>& Pixels() { return pixels; }
    const std::vector<Pixel>& Pixels() const { return pixels; }

    bool operator==(const Bitmap&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// The next smaller level of a mipmap chain: half each side, rounded down but at least 1, each pixel the mean of the
/// two by two it covers.
Bitmap Halved(const Bitmap& bitmap);

/// The bytes of a PNG file; empty when the bitmap is.
std::string EncodePng(const Bitmap& bitmap);

/// Nothing when the bytes are damaged, or when a side is longer than `maxSide`.
std::optional<Bitmap> DecodePng(std::string_view bytes, int maxSide = 4096);

}  // namespace holeshot
