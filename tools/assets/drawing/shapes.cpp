/*
 * Turns a command's numbers and words into the current cairo path, without painting anything.
 * TraceShape looks the verb up in a table and calls the matching tracer, which adds its outline in
 * the units of the current matrix. The tracers rely on TraceShape to empty the path first, because
 * several of them begin with a line or an arc that would otherwise join on to what was there.
 */
#include "assets/drawing/shapes.h"

#include <utility>

namespace holeshot::assets {
namespace {

/// Angles are in degrees, clockwise from straight up.
void Arc(cairo_t* cairo, Vec2 center, float radius, float from, float to) {
    (from < to ? cairo_arc : cairo_arc_negative)(cairo, center.x, center.y, radius, Radians(from - 90),
                                                 Radians(to - 90));
}

void TraceRect(cairo_t* cairo, const Command& command) {
    const Vec2 corner = command.Point(0), size = command.Point(2);
    const float radius = command.Number(4, 0);
    if (radius == 0) return cairo_rectangle(cairo, corner.x, corner.y, size.x, size.y);
    // These are the centres of the corner arcs: a 20 by 10 rectangle at 0 0 with radius 3 has them
    // between 3 3 and 17 7. cairo links each arc to the one before by a straight line, which draws
    // the sides.
    const Vec2 low = corner + radius, high = corner + size - radius;
    Arc(cairo, {high.x, low.y}, radius, 0, 90);
    Arc(cairo, high, radius, 90, 180);
    Arc(cairo, {low.x, high.y}, radius, 180, 270);
    Arc(cairo, low, radius, 270, 360);
    cairo_close_path(cairo);
}

void TraceOval(cairo_t* cairo, const Command& command) {
    cairo_save(cairo);
    cairo_translate(cairo, command.Number(0), command.Number(1));
    // A unit circle is stretched to both radii; without a second radius it stays a circle. The
    // matrix is restored before any stroke, so the line keeps an even width all round.
    cairo_scale(cairo, command.Number(2), command.Number(3, command.Number(2)));
    Arc(cairo, {0, 0}, 1, 0, 360);
    cairo_close_path(cairo);
    cairo_restore(cairo);
}

void TraceArc(cairo_t* cairo, const Command& command) {
    // Angles that fall, such as 90 to 0, run counterclockwise instead of the long way round.
    Arc(cairo, command.Point(0), command.Number(2), command.Number(3), command.Number(4));
}

void TraceLine(cairo_t* cairo, const Command& command) {
    // Without a current point, cairo_line_to only moves there, so the first pair starts the line.
    for (size_t i = 0; i < command.NumberCount(); i += 2)
        cairo_line_to(cairo, command.Number(i), command.Number(i + 1));
}

void TracePolygon(cairo_t* cairo, const Command& command) {
    TraceLine(cairo, command);
    cairo_close_path(cairo);
}

void TracePath(cairo_t* cairo, const Command& command) {
    const std::vector<std::string>& words = command.Arguments();
    char mode = 'L';
    // word counts letters and numbers alike, while number counts numbers only, as Point does. In
    // "M 0 0 L 10 0", the second point begins at word 4 but at number 2.
    size_t word = 0, number = 0;
    const auto next = [&] {
        word += 2;
        return command.Point(std::exchange(number, number + 2));
    };
    while (word < words.size()) {
        // A letter holds until the next one, so several points may follow it. After M the first
        // point only moves, as the new sub-path has no current point.
        if (std::isupper(words[word][0])) {
            mode = words[word++][0];
            if (mode == 'Z') cairo_close_path(cairo);
            if (mode == 'M') cairo_new_sub_path(cairo);
        } else if (number == command.NumberCount()) {
            break;
        } else if (mode == 'C') {
            const Vec2 a = next(), b = next(), end = next();
            cairo_curve_to(cairo, a.x, a.y, b.x, b.y, end.x, end.y);
        } else if (mode == 'Q') {
            double x = 0, y = 0;
            cairo_get_current_point(cairo, &x, &y);
            const Vec2 control = next(), end = next();
            // cairo has only cubic curves, so each control point lies two thirds of the way from
            // an end to the quadratic one. From 0 0 over 30 30 to 60 0, they are 20 20 and 40 20.
            const Vec2 a = Lerp(control, Vec2(x, y), 1 / 3.0f), b = Lerp(control, end, 1 / 3.0f);
            cairo_curve_to(cairo, a.x, a.y, b.x, b.y, end.x, end.y);
        } else {
            const Vec2 end = next();
            cairo_line_to(cairo, end.x, end.y);
        }
    }
}

/// Letters of three by five pixels, for signs too small for a real font. Each octal digit is a row.
void TraceTinyText(cairo_t* cairo, const std::string& text, Vec2 at, float dot) {
    // A letter's place here is its index in kGlyphs, so both must keep the same order and length.
    // Small letters are not included and throw.
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-./ ";
    constexpr int kGlyphs[] = {025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152,
                               055655, 044447, 057755, 065555, 025552, 065644, 025563, 065655, 034216, 072222,
                               055557, 055552, 055775, 055255, 055222, 071247, 075557, 026227, 061247, 061216,
                               055711, 074616, 034757, 071222, 075757, 075716, 000700, 000002, 011244, 000000};
    // A letter takes four dots with its gap, so half the text is two dots a letter. Two letters
    // with dots of 2 at x 50 start at 42, and the top lies 10 above the baseline.
    at -= Vec2(text.size() * 2, 5) * dot;
    for (const char letter : text) {
        const size_t index = kLetters.find(letter);
        if (index == kLetters.npos) throw std::invalid_argument(std::string("the tiny font has no ") + letter);
        for (int cell = 0; cell < 15; ++cell) {
            // The highest of the 15 bits is the top left cell, and cells run row by row: cell 4 is
            // the middle of the second row and reads bit 10.
            if (!(kGlyphs[index] >> (14 - cell) & 1)) continue;
            cairo_rectangle(cairo, at.x + cell % 3 * dot, at.y + cell / 3 * dot, dot, dot);
        }
        at.x += 4 * dot;
    }
}

/// The point is the middle of the baseline.
void TraceText(cairo_t* cairo, const Command& command) {
    const std::string text = command.Quoted(), font = command.Option("font", "tiny");
    const Vec2 at = command.Point(0);
    // The size is the height of the text, so size 10 makes dots of 2.
    if (font == "tiny") return TraceTinyText(cairo, text, at, command.Number(2) / 5);
    if (font != "tall" && font != "wide") throw std::invalid_argument("the fonts are tiny, tall and wide");

    cairo_select_font_face(cairo, font == "tall" ? "Bebas Neue" : "Play", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo, command.Number(2));
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, text.c_str(), &extents);
    // Centres the visible ink, not the advance, and rounds the start to a whole unit. At x 50, a
    // width of 21 and a bearing of 1 give 38.5, rounded to 39.
    cairo_move_to(cairo, std::round(at.x - extents.width / 2 - extents.x_bearing), at.y);
    cairo_text_path(cairo, text.c_str());
}

}  // namespace

void TraceShape(cairo_t* cairo, const Command& command) {
    static const std::map<std::string_view, void (*)(cairo_t*, const Command&)> kShapes = {
        {"rect", TraceRect}, {"oval", TraceOval},    {"glow", TraceOval}, {"arc", TraceArc},
        {"line", TraceLine}, {"poly", TracePolygon}, {"path", TracePath}, {"text", TraceText}};
    const auto shape = kShapes.find(command.Verb());
    if (shape == kShapes.end()) throw std::invalid_argument("there is no shape named " + command.Verb());
    // Drops any path left over from before, so that it is not painted along with this shape.
    cairo_new_path(cairo);
    shape->second(cairo, command);
}

}  // namespace holeshot::assets
