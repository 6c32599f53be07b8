/*
 * Paints the sketches described in one folder of art and saves each under its key. DrawFolder
 * first collects all descriptions in a Sketchbook and then paints file by file, adding a contact
 * sheet per file when the studio wants them.
 */
#include "assets/drawing/drawing_jobs.h"

#include <filesystem>

#include "assets/drawing/painter.h"

namespace holeshot::assets {
namespace {

// Needs at least one cell. A widest picture of 200 is doubled and gives 1400 / 400 = 3 columns,
// and the lower limit of 1 covers pictures wider than the sheet.
Bitmap Sheet(std::span<const SheetCell> cells) {
    constexpr int kSheetWidth = 1400;
    int widest = 96;
    for (const SheetCell& cell : cells) widest = std::max(widest, cell.picture.Width());
    const int scale = cells.front().caption.starts_with("icons/") || widest > 800 ? 1 : 2;
    return ContactSheet(cells, std::max(1, kSheetWidth / (widest * scale)), scale);
}

void DrawFolder(const Studio& studio, const std::string& folder) {
    // A file may use the stamps of any other, so all are read before any is painted.
    Sketchbook book;
    std::map<std::string, std::vector<Sketch>> files;
    for (const std::string& path : studio.Descriptions("art/" + folder)) files[path] = book.Add(studio.Describe(path));

    for (const auto& [path, sketches] : files) {
        std::vector<SheetCell> cells;
        for (const Sketch& sketch : sketches) {
            cells.push_back({sketch.key, PaintSketch(sketch, book)});
            studio.SavePicture(sketch.key, cells.back().picture);
        }
        // Pictures are already saved by now, so only the sheet is skipped.
        if (!studio.WantsSheets() || cells.empty()) continue;
        studio.SaveSheet(folder + "_" + std::filesystem::path(path).stem().string(), Sheet(cells));
    }
}

}  // namespace

void DrawIcons(const Studio& studio) { DrawFolder(studio, "icons"); }
void DrawPlaces(const Studio& studio) { DrawFolder(studio, "places"); }
void DrawPeople(const Studio& studio) { DrawFolder(studio, "people"); }
void DrawLivery(const Studio& studio) { DrawFolder(studio, "livery"); }

}  // namespace holeshot::assets
