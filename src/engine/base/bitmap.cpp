#include "engine/base/bitmap.h"

#include <png.h>

namespace holeshot {
namespace {

/// Negative, because a PNG starts with its top row.
png_int_32 RowStride(const Bitmap& bitmap) { return -4 * bitmap.Width(); }

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
    if (bitmap.Pixels().empty()) return {};
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.Width()),
                  .height = static_cast<png_uint_32>(bitmap.Height()),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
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
    if (std::max(png.width, png.height) > static_cast<png_uint_32>(maxSide)) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.Pixels().data(), RowStride(bitmap), nullptr)) return std::nullopt;
    return bitmap;
}

}  // namespace holeshot
