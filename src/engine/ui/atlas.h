#pragma once

#include <memory>
#include <string_view>

#include "engine/gfx/texture.h"

namespace holeshot {

enum class Font { Text, Bold, Heading };

/// Broken UTF-8 becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Letters and rounded corners, each drawn at the exact size that it is shown at, in one texture.
class Atlas {
public:
    struct Glyph {
        /// In pixels, from the pen on the baseline.
        Rect box;
        Rect uv;
        float advance = 0;
    };

    Atlas();
    ~Atlas();

    /// A character that no font has gives a replacement mark.
    const Glyph& GetGlyph(Font font, int pixelSize, char32_t character);
    float CapHeight(Font font, int pixelSize) { return GetGlyph(font, pixelSize, U'H').box.max.y; }

    /// A square of 2 x radius + 2 pixels with rounded corners: filled, or an outline `thickness` wide.
    Rect RoundedSquare(int radius, int thickness);

    /// Where the texture is opaque white: what lies there is drawn in its tint alone, without the texture.
    Vec2 WhiteSpot() const { return whiteSpot; }

    const TexturePtr& GetTexture() const { return texture; }
    /// Changes when the atlas has filled up and started afresh, which voids every rectangle given out before.
    int Generation() const { return generation; }

private:
    struct Cache;

    Rect Store(Bitmap picture);
    void StartAfresh(int side);

    std::unique_ptr<Cache> cache;
    TexturePtr texture;
    Vec2i pen{0};
    Vec2 whiteSpot{0};
    int shelfHeight = 0;
    int generation = 0;
};

}  // namespace holeshot
