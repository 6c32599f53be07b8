/*
 * Fills one Content from the files, step by step, through a single reader that every step shares.
 * A step looks up names in the catalogues that earlier steps filled, so their order is part of how
 * it works.
 */
#include "app/content/load_content.h"

#include "app/content/content_reader.h"

namespace holeshot {
namespace {

void LoadMaps(const ContentReader& reader, MapSelectionData& maps) {
    reader.ReadList("maps.json", maps.Maps, [](const Entry& entry, MapInfo& into) {
        REQUIRE(MapName);
        REQUIRE(MapThumbnail);
        READ(SceneName);
    });
    if (maps.Maps.empty()) throw ContentError(reader.engine.ContentPath("maps.json") + ": the lobby needs a map");
}

}  // namespace

std::unique_ptr<Content> LoadContent(Engine& engine) {
    auto content = std::make_unique<Content>();
    // The reader keeps references into the Content. That lies on the heap, so pointers between its
    // catalogues still hold once the unique_ptr is returned.
    const ContentReader reader{engine, content->catalogues};
    // Each may refer to what comes before it.
    LoadParts(reader);
    // Needs the parts, because a car names its stock paints, rims and tires.
    LoadCars(reader);
    LoadBrushes(reader, content->brushes);
    LoadProgression(reader);
    LoadDialogs(reader);
    LoadRacing(reader);
    LoadMenus(reader, content->menus);
    LoadTraffic(reader, content->traffic);
    LoadMaps(reader, content->maps);
    reader.ReadList("tips.json", content->tips, [](const Entry& entry, TipContainer& into) { READ(tips); });
    return content;
}

}  // namespace holeshot
