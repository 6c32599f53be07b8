/*
 * Reads the livery editor's brushes from one list, each with its pictures and its kind.
 */
#include "app/content/content_reader.h"
#include "livery/plain_types.h"

namespace holeshot {

void LoadBrushes(const ContentReader& reader, std::vector<LE_BrushObject>& brushes) {
    reader.ReadList("brushes.json", brushes, [](const Entry& entry, LE_BrushObject& into) {
        READ(brushName);
        REQUIRE(brushColor);
        // Set before the read below, which leaves it alone when the entry gives no cursor.
        into.brushCursor = into.brushColor;
        READ(brushCursor);
        READ_CHOICE(brushType, "Basic", "Decal");
    });
}

}  // namespace holeshot
