#pragma once

#include "engine/ui/graphic.h"

namespace holeshot {

struct TextStyle {
    Font font = Font::Text;
    float size = 20;
    Color color = kWhite;
};

/// Text that always stays inside its rectangle: it wraps if it may, then shrinks, and at last ends in dots.
class Label : public Graphic {
public:
    explicit Label(std::string text = "", const TextStyle& style = {})
        : font(style.font), fontSize(style.size), text(std::move(text)) {
        color = style.color;
    }

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    void SetText(int64_t number) { text = std::to_string(number); }

    /// Where the text ended when it was last drawn, in the widget's own units.
    float EndOfText() const { return endOfText; }

    const Texture* BuildMesh(const Brush& brush, Mesh& mesh) override;

    Font font;
    float fontSize;
    /// Where the text lies in the rectangle.
    Vec2 alignment = anchor::kCenter;
    bool wraps = false;

private:
    /// Everything that the letters' places depend on.
    struct Setting {
        std::string text;
        Font font;
        float fontSize;
        Vec2 alignment;
        bool wraps;
        Rect rect;
        float pixelsPerUnit;
        int atlasGeneration;

        bool operator==(const Setting&) const = default;
    };

    void Typeset(const Brush& brush);

    std::string text;
    std::optional<Setting> setting;
    Mesh letters;
    float endOfText = 0;
};

}  // namespace holeshot
