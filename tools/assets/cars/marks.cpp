/*
 * Draws lines of text such as a brush name, options and a path onto a Skin. DrawMarks parses a
 * line, looks the brush up in kBrushes and lets CarShape turn the rest into points. Draw then
 * visits the texels around the figure: those inside go to Apply, which tints or replaces them, and
 * those around may get a shadow or a halo. Marks are drawn in the order listed and change what
 * lies beneath, so their order shows.
 */
#include "assets/cars/marks.h"

#include <sstream>

namespace holeshot::assets::cars {
namespace {

enum class Pattern { Plain, Slats, Gills, Mesh, Weave, Mirror, Facets };

struct Brush {
    std::string_view name;
    /// None keeps what is there, and only tints and bends it.
    Finish finish = Finish::None;
    // Multiplies the colour beneath when the finish is None, and replaces it otherwise.
    uint32_t color = 0xffffff;
    /// How far the edge leans outwards (inwards for a hollow), and over how many pixels.
    float bevel = 0;
    float bevelWidth = 1.5f;
    Pattern pattern = Pattern::Plain;
    /// What the brush's shadow leaves of the colour around it.
    float shadow = 1;
    Vec3 emission{0};
};

const Brush kBrushes[] = {
    {"seam", Finish::None, 0x70727c},
    {"shade", Finish::None, 0xc4c6cc},
    {"ridge", Finish::None, 0xffffff, 0.6f, 2},
    {"bulge", Finish::None, 0xffffff, 0.6f, 5},
    {"hollow", Finish::None, 0xf2f2f4, -0.6f, 5},
    {"paint", Finish::Paint, 0xffffff},
    {"panel", Finish::Paint, 0xffffff, 0.8f, 2.5f, Pattern::Plain, 0.55f},
    {"flare", Finish::Paint, 0xffffff, 0.55f, 4, Pattern::Plain, 0.5f},
    {"trim", Finish::Trim, 0x363a45, 0.8f},
    {"black", Finish::Trim, 0x0e1016},
    {"canvas", Finish::Trim, 0x4a3c34, 0.7f, 3},
    {"alloy", Finish::Trim, 0x9aa2b0, 0.7f},
    {"white", Finish::Decal, 0xe8e8e4},
    {"red", Finish::Decal, 0xe8352c},
    {"grey", Finish::Decal, 0x363a45},
    {"ink", Finish::Decal, 0x14161c},
    {"moulding", Finish::Decal, 0x363a45, 0.8f},
    {"accent", Finish::Trim, 0xe8352c, 0.4f},
    {"chrome", Finish::Trim, 0xe4ecf8, 0.8f, 2, Pattern::Mirror, 0.7f},
    {"carbon", Finish::Trim, 0x4a5060, 0.7f, 1.5f, Pattern::Weave},
    {"slats", Finish::Trim, 0x3c404c, 0, 1, Pattern::Slats},
    {"gills", Finish::Trim, 0x3c404c, 0, 1, Pattern::Gills},
    {"mesh", Finish::Trim, 0x343844, 0, 1, Pattern::Mesh, 0.75f},
    {"glass", Finish::Glass, 0xffffff},
    {"reflector", Finish::Trim, 0xc82028},
    {"lens", Finish::Lens, 0xc4d8ec, 0.7f, 2, Pattern::Facets, 0.4f, {0.7f, 0, 0}},
    {"bulb", Finish::Lens, 0xffffff, 0, 1, Pattern::Plain, 1, {1, 0, 0}},
    {"fog", Finish::Lens, 0xffe070, 0.6f, 2, Pattern::Plain, 0.4f, {0.6f, 0, 0}},
    {"smoked", Finish::Lens, 0x242834, 0.7f, 2, Pattern::Plain, 0.4f},
    {"ruby", Finish::Lens, 0xe0202c, 0.7f, 2, Pattern::Facets, 0.4f, {0, 0.7f, 0}},
    {"led", Finish::Lens, 0xff4850, 0, 1, Pattern::Plain, 1, {0, 1, 0}},
    {"reverse", Finish::Lens, 0xe4e4e8, 0, 1, Pattern::Plain, 1, {0.8f, 0.8f, 0}},
    {"amber", Finish::Lens, 0xffa020, 0.4f, 1, Pattern::Plain, 0.8f, {0, 0, 0.9f}},
};

constexpr float kHaloReach = 11, kHaloStrength = 0.55f;

float Brightness(Pattern pattern, Vec2i pixel, const Probe& probe) {
    switch (pattern) {
        case Pattern::Plain: return 1;
        case Pattern::Slats: return pixel.y % 2 != 0 ? 0.25f : 1.1f;
        // One column in three is bright, and it shifts by one every two rows: at y = 2, x = 7 is
        // bright and x = 6 dark.
        case Pattern::Gills: return (pixel.x - pixel.y / 2) % 3 != 0 ? 0.25f : 1.5f;
        case Pattern::Mesh: return probe.depth > 1 && (pixel.x + pixel.y) % 2 != 0 ? 1 : 0.25f;
        case Pattern::Weave: return (pixel.x + pixel.y) / 2 % 2 != 0 ? 0.72f : 1;
        case Pattern::Mirror: return probe.outward.y < -0.5f && probe.depth > 0.9f ? 0.4f : 1;
        case Pattern::Facets: return pixel.x % 2 != 0 ? 0.86f : 1;
    }
    return 1;
}

void Apply(const Brush& brush, Texel& texel, Vec2 point, const Probe& probe) {
    const Color color = Color::Hex(brush.color) * Brightness(brush.pattern, point, probe);
    // The lean is full up to 0.4 pixels inside the edge and gone after bevelWidth more. For
    // "ridge", a depth of 1.4 halves it to 0.3.
    const float edge = 1 - Clamp01((probe.depth - 0.4f) / brush.bevelWidth);
    const Vec2 lean = probe.outward * brush.bevel * edge;
    if (brush.finish == Finish::None) {
        // Such brushes work on paint alone; glass, trim and empty texels stay as they are.
        if (texel.finish != Finish::Paint) return;
        texel.color = texel.color * color;
        texel.slope += lean;
        return;
    }
    // A part that stands proud has its own form, and keeps only a trace of the body's.
    texel.slope = brush.bevel == 0 ? texel.slope : texel.slope * 0.25f + lean + Vec2(0, 0.1f);
    texel.finish = brush.finish;
    texel.color = color;
    // Also wipes out any halo that an earlier mark cast here.
    texel.emission = brush.emission;
}

void Draw(Skin& skin, const CarShape& shape, const Brush& brush, const Figure& figure, bool adds) {
    // A halo needs x or y to be zero, so "reverse", with 0.8 in both, is lit but casts none.
    const bool glows = brush.emission != Vec3(0) && brush.emission.x * brush.emission.y == 0;
    const Rect bounds = figure.Bounds(), frame = skin.Frame();
    // A lamp with a diagonal of 2 reaches 7 pixels, and large ones stop at 11. Other brushes need
    // room for their shadow only.
    const float reach = glows ? std::min(kHaloReach, 5 + glm::length(bounds.Size())) : 2;
    skin.Each({bounds.min - reach, bounds.max + reach}, [&](Vec2 point, Texel& texel) {
        const Probe probe = figure.At(point);
        // Without `adds` a mark keeps to what is already drawn; with it, empty texels are filled
        // too. Neither kind enters an arch.
        if (probe.Inside() && (adds || texel.finish != Finish::None) && !shape.Arch(point).Inside()) {
            Apply(brush, texel, point, probe);
            return;
        }
        if (probe.depth > -1 && texel.finish == Finish::Paint) texel.color = texel.color * brush.shadow;
        // A bright lens has a lamp of its own behind it, whose colour must stay pure.
        if (glows && (texel.finish != Finish::Lens || texel.color.r < 0.5f)) {
            const float margin = std::min(point.x - frame.min.x, frame.max.x - point.x);
            const float fade = Clamp01(1 + probe.depth / reach) * Clamp01(margin / 6);
            // Overlapping halos keep the larger value and don't add up. At half the reach, away
            // from the texture's sides, `fade` is 0.5 and the halo about 0.14 of the brush's
            // emission.
            texel.emission = glm::max(texel.emission, brush.emission * kHaloStrength * fade * fade);
        }
    });
}

std::vector<Vec2> Dots(const std::vector<Vec2>& path, float pitch) {
    std::vector<Vec2> dots;
    float next = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const float length = glm::distance(path[i - 1], path[i]);
        // `next` counts from the start of the segment, and what is left carries over the corner:
        // pitch 4 on lengths 10 and 6 puts dots at 0, 4 and 8, then 2 past the corner.
        for (; next < length; next += pitch) dots.push_back(glm::round(Lerp(path[i - 1], path[i], next / length)));
        next -= length;
    }
    return dots;
}

/// Takes a word such as "w2" off the front of `words`; 0 when it isn't there.
float TakeOption(std::string& words, char letter) {
    // The first character is the space before the word. Testing for a digit means stof has a
    // number to read, and erasing stops short of the next space, which the next call expects.
    if (words.size() < 3 || words[1] != letter || !std::isdigit(static_cast<unsigned char>(words[2]))) return 0;
    size_t length = 0;
    const float value = std::stof(words.substr(2), &length);
    words.erase(0, 2 + length);
    return value;
}

}  // namespace

void DrawMarks(Skin& skin, const CarShape& shape, const DataNode& marks) {
    for (const DataNode& mark : marks.Items()) {
        std::istringstream words(mark.As<std::string>());
        std::string name, rest;
        std::getline(words >> name, rest);
        const bool adds = name.starts_with('+');
        const Brush* brush = std::ranges::find(kBrushes, name.substr(adds ? 1 : 0), &Brush::name);
        if (brush == std::end(kBrushes)) mark.Fail("no brush named " + name);

        // `w` is taken first, so in the text it has to stand before `d`.
        const float width = TakeOption(rest, 'w'), pitch = TakeOption(rest, 'd');
        // Without a width the path is closed and filled; with one it stays open and is drawn as a
        // line.
        const std::vector<Vec2> path = shape.Path(rest, width == 0, mark);
        if (pitch == 0) {
            Draw(skin, shape, *brush, {path, width}, adds);
            continue;
        }
        for (const Vec2 dot : Dots(path, pitch)) Draw(skin, shape, *brush, {{dot}, width}, adds);
    }
}

}  // namespace holeshot::assets::cars
