/*
 * Shrinks bitmaps for mipmaps and converts them to and from PNG with libpng's simplified
 * interface. Bitmaps keep their bottom row first and PNG its top row first, so both directions
 * pass a negative stride to flip the rows.
 */
#include "engine/base/bitmap.h"

#include <png.h>

namespace holeshot {
namespace {

/// Negative, because a PNG starts with its top row.
png_int_32 RowStride(const Bitmap& bitmap) { return -4 * bitmap.Width(); }

}  // namespace

// Needs at least one pixel. With an odd side the last row or column is left out: a width of 5
// gives 2 pixels, from columns 0 to 3.
Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(std::max(bitmap.Width() / 2, 1), std::max(bitmap.Height() / 2, 1));
    // A side of one pixel is not halved, so its pixel is read twice.
    const int stepX = bitmap.Width() > 1 ? 1 : 0, stepY = bitmap.Height() > 1 ? 1 : 0;
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            const Pixel* corners[] = {&bitmap.At(2 * x * stepX, 2 * y * stepY),
                                      &bitmap.At(2 * x * stepX + stepX, 2 * y * stepY),
                                      &bitmap.At(2 * x * stepX, 2 * y * stepY + stepY),
                                      &bitmap.At(2 * x * stepX + stepX, 2 * y * stepY + stepY)};
            const auto mean = [&](uint8_t Pixel::*channel) {
                // Starting from 2 rounds the division by 4 to the nearest: 1, 1, 2 and 2 give 8 /
                // 4 = 2 instead of 1.
                int sum = 2;
                for (const Pixel* corner : corners) sum += corner->*channel;
                return static_cast<uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

std::string EncodePng(const Bitmap& bitmap) {
    if (bitmap.Pixels().empty()) return {};
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.Width()),
                  .height = static_cast<png_uint_32>(bitmap.Height()),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer. The write replaces it with the number of bytes used, and the
    // string is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, bitmap.Pixels().data(), RowStride(bitmap), nullptr)) {
        return {};
    }
    bytes.resize(size);
    return bytes;
}

std::optional<Bitmap> DecodePng(std::string_view bytes, int maxSide) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // Only the header has been read so far, so an oversized image is turned away before its pixels
    // are allocated. Leaving early means freeing libpng's state by hand, which finishing the read
    // does by itself.
    if (std::max(png.width, png.height) > static_cast<png_uint_32>(maxSide)) {
        png_image_free(&png);
        return std::nullopt;
    }
    // Makes libpng convert whatever the file holds to the four bytes of a Pixel.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.Pixels().data(), RowStride(bitmap), nullptr)) return std::nullopt;
    return bitmap;
}

}  // namespace holeshot
