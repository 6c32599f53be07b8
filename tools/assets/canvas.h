#pragma once

#include <cairo.h>
#include <memory>
#include <span>
#include <string>

#include "engine/base/bitmap.h"

namespace holeshot::assets {

/// A Cairo surface to draw on, with y running down. Pixel art is drawn with hard edges.
class Canvas {
public:
    enum class Edges { Hard, Smooth };

    Canvas(int width, int height, Edges edges = Edges::Hard);

    /// For whatever the shorthands below lack.
    cairo_t* Cairo() const { return context.get(); }

    void SetColor(Color color);
    void FillRect(float x, float y, float width, float height, Color color);
    /// `at` is the left end of the baseline.
    void Text(const std::string& text, Vec2 at, float size, Color color, const char* family = "Play");
    /// `at` is the picture's top left corner.
    void Draw(const Bitmap& picture, Vec2 at, float scale = 1);

    Bitmap ToBitmap() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

/// A picture with its caption, for a contact sheet.
struct SheetCell {
    std::string caption;
    Bitmap picture;
};

Bitmap ContactSheet(std::span<const SheetCell> cells, int columns, int scale);

}  // namespace holeshot::assets
