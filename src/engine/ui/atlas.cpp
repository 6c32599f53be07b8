/*
 * Draws letters with FreeType, and rounded squares by formula, when they are first asked for, and
 * packs them into one texture. Lookups try the cache first; a miss hands its picture to the
 * packer, which fills shelves from left to right and gives back texture coordinates. When no room
 * is left, the texture is replaced, the cache emptied and the generation raised, so coordinates
 * from an older generation must not be used with the new texture.
 */
#include "engine/ui/atlas.h"

#include <ft2build.h>
#include <map>
#include <utf8.h>
#include <utility>
#include FT_FREETYPE_H

#include "engine/base/data_node.h"

namespace holeshot {
namespace {

// In the order of Font, whose value serves as the index.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/play/Play-Regular.ttf",
    "/usr/share/fonts/truetype/play/Play-Bold.ttf",
    "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
constexpr int kFallbackFace = 3;
constexpr char32_t kReplacement = 0xfffd;
constexpr int kFirstSide = 1024, kLargestSide = 4096;
/// White, so that filtering at an edge does not darken it.
constexpr Pixel kNothing{255, 255, 255, 0};

}  // namespace

// Valid runs are decoded whole, and each byte at which the check stops gives one mark: a
// three-byte character cut to two bytes gives two.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (auto next = text.begin(); next != text.end();) {
        for (const auto broken = utf8::find_invalid(next, text.end()); next != broken;) {
            decoded += utf8::unchecked::next(next);
        }
        if (next == text.end()) break;
        decoded += kReplacement;
        ++next;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
    return encoded;
}

struct Atlas::Cache {
    Cache() { FT_Init_FreeType(&library); }
    ~Cache() { FT_Done_FreeType(library); }

    FT_Face Face(int index) {
        if (!faces[index] && FT_New_Face(library, kFontFiles[index], 0, &faces[index]) != 0) {
            throw ContentError(std::string("the font ") + kFontFiles[index] + " is missing");
        }
        return faces[index];
    }

    // The slot belongs to the face, and the next character loaded from that face overwrites it:
    // copy what is needed before rendering again.
    FT_GlyphSlot Render(Font font, int pixelSize, char32_t character) {
        FT_Face face = Face(static_cast<int>(font));
        if (FT_Get_Char_Index(face, character) == 0) face = Face(kFallbackFace);
        if (FT_Get_Char_Index(face, character) == 0) character = kReplacement;
        FT_Set_Pixel_Sizes(face, 0, pixelSize);
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
        return face->glyph;
    }

    FT_Library library = nullptr;
    FT_Face faces[std::size(kFontFiles)] = {};
    std::map<std::tuple<Font, int, char32_t>, Glyph> glyphs;
    std::map<std::pair<int, int>, Rect> squares;
};

Atlas::Atlas() : cache(std::make_unique<Cache>()) { StartAfresh(kFirstSide); }

Atlas::~Atlas() = default;

// The reference holds until the atlas starts afresh, which any later miss can cause.
const Atlas::Glyph& Atlas::GetGlyph(Font font, int pixelSize, char32_t character) {
    const std::tuple key(font, pixelSize, character);
    if (const auto known = cache->glyphs.find(key); known != cache->glyphs.end()) return known->second;

    const FT_GlyphSlot slot = cache->Render(font, pixelSize, character);
    Bitmap picture(static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), kNothing);
    for (int y = 0; y < picture.Height(); ++y) {
        // FreeType's rows run from the top down, the picture's from the bottom up: of 12 rows, y =
        // 0 reads row 11.
        const unsigned char* row = slot->bitmap.buffer + (picture.Height() - 1 - y) * slot->bitmap.pitch;
        for (int x = 0; x < picture.Width(); ++x) picture.At(x, y).a = row[x];
    }
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - picture.Height());
    const Rect box{corner, corner + Vec2(picture.Size())};
    const Glyph glyph{box, Store(std::move(picture)), static_cast<float>(slot->linearHoriAdvance) / 65536};
    // Entered only after Store, which may empty the cache.
    return cache->glyphs[key] = glyph;
}

Rect Atlas::RoundedSquare(int radius, int thickness) {
    const std::pair key(radius, thickness);
    if (const auto known = cache->squares.find(key); known != cache->squares.end()) return known->second;

    Bitmap picture(2 * radius + 2, 2 * radius + 2, kNothing);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Measured from a core of 2 x 2 texels. With radius 3 and thickness 1, halfway up the
            // left side, x = 0 lies 2.5 from the core and so 1 inside: opaque. At x = 1 it is 2
            // inside, and filled 1 less hollow 1 leaves it empty.
            const Vec2 fromCore = glm::max(glm::abs(Vec2(x, y) - (radius + 0.5f)) - 1.0f, 0.0f);
            const float inside = radius + 0.5f - glm::length(fromCore);
            // At radius 0 `inside` is 0.5 everywhere, which would draw the square half
            // transparent.
            const float filled = radius == 0 ? 1 : Clamp01(inside);
            const float hollow = thickness > 0 ? Clamp01(inside - thickness) : 0;
            picture.At(x, y) = kWhite.WithAlpha(filled - hollow).ToPixel();
        }
    }
    const Rect uv = Store(std::move(picture));
    return cache->squares[key] = uv;
}

Rect Atlas::Store(Bitmap picture) {
    // An empty texel on each side keeps smooth filtering from mixing neighbours.
    const Vec2i room = picture.Size() + 2;
    if (pen.x + room.x > texture->Width()) pen = {0, pen.y + std::exchange(shelfHeight, 0)};
    // Comes before the corner and `uv` are worked out, since it replaces the texture and moves the
    // pen. At the largest side it clears without growing.
    if (pen.y + room.y > texture->Height()) StartAfresh(std::min(texture->Width() * 2, kLargestSide));

    const Vec2i corner = pen + 1;
    const Rect uv{Vec2(corner) / Vec2(texture->Size()), Vec2(corner + picture.Size()) / Vec2(texture->Size())};
    if (!picture.Pixels().empty()) texture->Write(std::move(picture), corner);
    pen.x += room.x;
    shelfHeight = std::max(shelfHeight, room.y);
    return uv;
}

void Atlas::StartAfresh(int side) {
    texture = Texture::Create(Bitmap(side, side, kNothing));
    texture->filter = Texture::Filter::Smooth;
    // Everything in it is white but for its alpha.
    texture->whiteCoverage = true;
    cache->glyphs.clear();
    cache->squares.clear();
    pen = {0, 0};
    shelfHeight = 0;
    ++generation;
    // Four texels, so that smooth filtering at the middle reads nothing else.
    whiteSpot = Store(Bitmap(2, 2, kWhite.ToPixel())).Center();
}

}  // namespace holeshot
