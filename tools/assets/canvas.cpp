/*
 * Draws shapes, text and pictures through Cairo and converts between two pixel layouts. Cairo
 * keeps premultiplied colour with the top row first, while Bitmap holds plain colour counted from
 * the bottom row, so Draw converts on the way in and ToBitmap on the way out, both finding their
 * rows through Row. ContactSheet builds on these to lay out captioned pictures in a grid.
 */
#include "assets/canvas.h"

namespace holeshot::assets {
namespace {

/// Cairo's rows run from the top and hold premultiplied 0xAARRGGBB.
uint32_t* Row(cairo_surface_t* surface, int rowFromBottom) {
    const int row = cairo_image_surface_get_height(surface) - 1 - rowFromBottom;
    // The stride is in bytes and may include padding, so it is applied to the byte pointer before
    // the cast.
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                       row * cairo_image_surface_get_stride(surface));
}

}  // namespace

// The context is created from the surface, so the surface has to be declared first in the class.
// Destruction then runs in reverse, context before surface.
Canvas::Canvas(int width, int height, Edges edges)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context(cairo_create(surface.get()), cairo_destroy) {
    const cairo_antialias_t antialias = edges == Edges::Hard ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY;
    cairo_set_antialias(Cairo(), antialias);
    // Text takes its antialiasing from the font options, not from the context's setting, so it is
    // set in both. Cairo copies the options, so they can be destroyed here.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, antialias);
    cairo_set_font_options(Cairo(), options);
    cairo_font_options_destroy(options);
}

void Canvas::SetColor(Color color) { cairo_set_source_rgba(Cairo(), color.r, color.g, color.b, color.a); }

void Canvas::FillRect(float x, float y, float width, float height, Color color) {
    SetColor(color);
    cairo_rectangle(Cairo(), x, y, width, height);
    cairo_fill(Cairo());
}

void Canvas::Text(const std::string& text, Vec2 at, float size, Color color, const char* family) {
    SetColor(color);
    cairo_select_font_face(Cairo(), family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(Cairo(), size);
    cairo_move_to(Cairo(), at.x, at.y);
    cairo_show_text(Cairo(), text.c_str());
    // Showing text leaves a current point at its end, which a path begun later would otherwise
    // continue from.
    cairo_new_path(Cairo());
}

void Canvas::Draw(const Bitmap& picture, Vec2 at, float scale) {
    const Canvas source(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        uint32_t* row = Row(source.surface.get(), y);
        for (int x = 0; x < picture.Width(); ++x) {
            const Pixel p = picture.At(x, y);
            // Premultiplies with rounding: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
            const auto faded = [&](uint32_t channel) { return (channel * p.a + 127) / 255; };
            row[x] = uint32_t{p.a} << 24 | faded(p.r) << 16 | faded(p.g) << 8 | faded(p.b);
        }
    }
    // The pixels were written directly, so Cairo must be told before it reads the surface.
    cairo_surface_mark_dirty(source.surface.get());

    cairo_save(Cairo());
    cairo_translate(Cairo(), at.x, at.y);
    cairo_scale(Cairo(), scale, scale);
    // Cairo fixes a source to the transformation in force when it is set, so the move and the
    // scaling have to come first.
    cairo_set_source_surface(Cairo(), source.surface.get(), 0, 0);
    // The filter belongs to the source just set. Shrinking blends pixels, while enlarging keeps
    // them as sharp squares.
    cairo_pattern_set_filter(cairo_get_source(Cairo()), scale < 1 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_paint(Cairo());
    cairo_restore(Cairo());
}

Bitmap Canvas::ToBitmap() const {
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
    Bitmap bitmap(cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        const uint32_t* row = Row(surface.get(), y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            const uint32_t alpha = row[x] >> 24;
            // Skips the division by zero below and leaves the pixel as the new bitmap has it.
            if (alpha == 0) continue;
            const auto channel = [&](int shift) {
                // Undoes the premultiplying, rounded to the nearest before the cut to whole
                // numbers. The stored 100 at alpha 128 gives 25564 / 128 = 199, so a faint pixel
                // may come back one off.
                return static_cast<uint8_t>(((row[x] >> shift & 0xff) * 255 + alpha / 2) / alpha);
            };
            bitmap.At(x, y) = {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
        }
    }
    return bitmap;
}

Bitmap ContactSheet(std::span<const SheetCell> cells, int columns, int scale) {
    constexpr int kMargin = 8, kCaptionHeight = 18;
    Vec2i pitch{96, 1};
    // Takes the largest width and height separately, so the cells share one size that fits the
    // biggest picture. The starting 96 leaves room for captions over tiny ones.
    for (const SheetCell& cell : cells) pitch = glm::max(pitch, cell.picture.Size() * scale);
    pitch += Vec2i(kMargin, kMargin + kCaptionHeight);

    const int count = static_cast<int>(cells.size());
    // Rounds the rows up: 5 cells in 2 columns make (5 + 1) / 2 = 3 rows. The columns must not be
    // zero, and without cells only the margin's height remains.
    const Vec2i size = pitch * Vec2i(columns, (count + columns - 1) / columns) + kMargin;
    Canvas sheet(size.x, size.y, Canvas::Edges::Smooth);
    sheet.FillRect(0, 0, size.x, size.y, Color::Hex(0x2a3146));
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = pitch * Vec2i(i % columns, i / columns) + kMargin;
        // The baseline is 12 below the corner and the picture starts at 18, which leaves 6 for
        // letters that reach below the line.
        sheet.Text(cells[i].caption, corner + Vec2(0, 12), 12, Color::Hex(0xf4ecdc));
        sheet.Draw(cells[i].picture, corner + Vec2(0, kCaptionHeight), scale);
    }
    return sheet.ToBitmap();
}

}  // namespace holeshot::assets
