/*
 * Sets a label's text as quads that show letters from the atlas. A build typesets again only when
 * its setting has changed, and otherwise copies the stored letters in the present colour.
 * Typesetting breaks the text into lines, shrinks them a pixel at a time until they fit or reach
 * the smallest size, cuts what is still too large, and places the letters from the top line down.
 */
#include "engine/ui/label.h"

namespace holeshot {
namespace {

constexpr float kLineSpacing = 1.25f;
constexpr float kSmallestShare = 0.7f;

/// Lines of text at one size, measured in pixels.
struct Typesetter {
    float Width(std::u32string_view line) const {
        float width = 0;
        for (const char32_t character : line) width += atlas.GetGlyph(font, pixelSize, character).advance;
        return width;
    }

    float Pitch() const { return std::round(static_cast<float>(pixelSize) * kLineSpacing); }
    // From the last baseline to the top of the first line's capitals. Needs at least one line,
    // which Break gives even for empty text.
    float Height(size_t lineCount) const {
        return atlas.CapHeight(font, pixelSize) + Pitch() * static_cast<float>(lineCount - 1);
    }

    std::vector<std::u32string> Break(std::u32string_view text, float width) const {
        std::vector<std::u32string> lines(1);
        for (const char32_t character : text) {
            if (character == U'\n') {
                lines.emplace_back();
                continue;
            }
            std::u32string& line = lines.back();
            line += character;
            // A blank may hang over the edge. With room for 5 equally wide characters, "to be or"
            // overflows at "to be o" and splits into "to be" and "o", without the blank between.
            if (width == kInfinity || character == U' ' || line.size() < 2 || Width(line) <= width) continue;
            // At the last blank, or within a word that is too long by itself.
            const size_t blank = line.rfind(U' ');
            std::u32string rest = line.substr(blank == line.npos ? line.size() - 1 : blank + 1);
            line.resize(blank == line.npos ? line.size() - 1 : blank);
            lines.push_back(std::move(rest));
        }
        return lines;
    }

    bool Fits(const std::vector<std::u32string>& lines, Vec2 room) const {
        return (lines.size() == 1 || Height(lines.size()) <= room.y) &&
               std::ranges::all_of(lines, [&](const auto& line) { return Width(line) <= room.x; });
    }

    void Cut(std::vector<std::u32string>& lines, Vec2 room) const {
        // Each dropped line marks the one above it, so the last that remains ends in the mark.
        for (; lines.size() > 1 && Height(lines.size()) > room.y; lines.pop_back()) lines.end()[-2] += U'…';
        // Replacing two characters takes an earlier mark along: "Settings", "Settin…", "Setti…".
        for (std::u32string& line : lines) {
            while (line.size() > 1 && Width(line) > room.x) line.replace(line.size() - 2, 2, U"…");
        }
    }

    Atlas& atlas;
    Font font;
    int pixelSize;
};

}  // namespace

const Texture* Label::BuildMesh(const Brush& brush, Mesh& mesh) {
    // The generation is read before typesetting: if a new letter makes the atlas start afresh, the
    // next build finds a difference and sets the text again.
    Setting wanted{text, font, fontSize, alignment, wraps, brush.rect, brush.pixelsPerUnit, brush.atlas.Generation()};
    if (setting != wanted) {
        setting = std::move(wanted);
        Typeset(brush);
    }
    const Pixel ink = color.ToPixel();
    for (const Vertex& vertex : letters.vertices) mesh.vertices.push_back({vertex.position, vertex.uv, ink});
    return brush.atlas.GetTexture().get();
}

void Label::Typeset(const Brush& brush) {
    // No label shows more; a pasted novel must not stall the frame.
    constexpr size_t kLongestText = 4000;
    const std::u32string characters = DecodeUtf8(std::string_view(text).substr(0, kLongestText));
    const Vec2 room = brush.rect.Size() * brush.pixelsPerUnit;
    const float wrapAt = wraps ? room.x : kInfinity;

    Typesetter type{brush.atlas, font, std::max(1, RoundHalfEven(fontSize * brush.pixelsPerUnit))};
    // At 20 pixels this is 14, so at most six smaller sizes are tried.
    const int smallest = std::max(1, RoundHalfEven(static_cast<float>(type.pixelSize) * kSmallestShare));
    auto lines = type.Break(characters, wrapAt);
    while (!type.Fits(lines, room) && type.pixelSize > smallest) {
        --type.pixelSize;
        lines = type.Break(characters, wrapAt);
    }
    type.Cut(lines, room);

    letters.vertices.clear();
    const Vec2 corner = brush.rect.min * brush.pixelsPerUnit;
    const float bottom = corner.y + (room.y - type.Height(lines.size())) * alignment.y;
    float baseline = std::round(bottom) + type.Pitch() * static_cast<float>(lines.size() - 1);
    for (const std::u32string& line : lines) {
        float pen = corner.x + (room.x - type.Width(line)) * alignment.x;
        for (const char32_t character : line) {
            const Atlas::Glyph glyph = brush.atlas.GetGlyph(font, type.pixelSize, character);
            // Only the drawn place is rounded to a whole pixel, while the pen keeps its fraction:
            // from 0, advances of 7.4 draw at 0, 7 and 15, not 14.
            const Vec2 at = (Vec2(std::round(pen), baseline) + glyph.box.min) / brush.pixelsPerUnit;
            const Vec2 size = glyph.box.Size() / brush.pixelsPerUnit;
            if (!glyph.box.IsEmpty()) letters.AddQuad({at, 0}, kRight * size.x, kUp * size.y, glyph.uv);
            pen += glyph.advance;
        }
        endOfText = pen / brush.pixelsPerUnit;
        baseline -= type.Pitch();
    }
}

}  // namespace holeshot
