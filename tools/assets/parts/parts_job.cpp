/*
 * Turns the part catalogues into pictures by two routes that share the files, drawings and inks
 * loaded by PartPictures. DrawParts carves every picture of every set and saves it through the
 * studio, while PartPictures::Draw carves just the one whose key it is given. Both put a key
 * together from folder, picture, variant and map, so the pattern in DrawSet and the one in Draw
 * must change together.
 */
#include "assets/parts/parts_job.h"

#include <filesystem>

#include "assets/canvas.h"
#include "assets/parts/relief_maps.h"
#include "assets/parts/sculptor.h"

namespace holeshot::assets {
namespace {

ShapePose PoseWithInks(const DataNode& palette) {
    constexpr std::pair<std::string_view, InkKind> kGroups[] = {
        {"trim", InkKind::Trim}, {"paint", InkKind::Paint}, {"lamp", InkKind::Lamp}};
    ShapePose pose;
    for (const auto& [group, kind] : kGroups) {
        // The three groups fill one map, so a name found in two of them keeps the later kind: lamp
        // over paint over trim.
        for (const auto& [name, color] : palette[group].Fields()) pose.inks[name] = {color.As<Color>(), kind};
    }
    return pose;
}

/// Each variant's pose, with the ending that it gives a key.
std::vector<std::pair<std::string, ShapePose>> Variants(const DataNode& set, const ShapePose& pose) {
    const auto listed = set.Find("variants");
    // One entry with an empty ending lets callers loop in the same way whether or not there are
    // variants.
    if (!listed) return {{"", pose}};
    std::vector<std::pair<std::string, ShapePose>> variants;
    for (const auto& [name, variant] : listed->Fields()) variants.emplace_back("_" + name, pose.Within(variant));
    return variants;
}

void DrawSet(const Studio& studio, const DataNode& set, const Drawings& drawings, const ShapePose& base,
             std::vector<SheetCell>& sheet) {
    const std::string folder = "parts/" + set["folder"].As<std::string>() + "/";
    const auto maps = set["maps"].Items();
    const auto variants = Variants(set, base.Within(set));
    for (const auto& [name, picture] : set["pictures"].Fields()) {
        for (const auto& [ending, pose] : variants) {
            // Each variant needs a fresh relief, since carving adds to what is already there. The
            // maps below all come from this one carving.
            Relief relief(set["size"].As<Vec2i>());
            Sculptor(drawings, relief).Carve(picture, pose);
            for (const DataNode& map : maps) {
                // With two maps, folder "wheels", picture "rim" and variant "gold" give
                // "parts/wheels/rim_gold_normal"; with one map the key stops at "gold".
                const std::string mapEnding = maps.size() > 1 ? "_" + map.As<std::string>() : "";
                studio.SavePicture(folder + name + ending + mapEnding, TakeMap(relief, map));
            }
            if (studio.WantsSheets()) sheet.push_back({name + ending, TakeMap(relief, maps.front())});
        }
    }
}

void SaveSheet(const Studio& studio, const std::string& path, std::span<const SheetCell> cells) {
    constexpr int kCellWidth = 200, kSheetWidth = 1750;
    int widest = 1;
    for (const SheetCell& cell : cells) widest = std::max(widest, cell.picture.Width());
    // Pictures grow by a whole factor of at least 2. A widest of 64 gives 200 / 64 = 3, so cells
    // are 192 wide and 1750 / 192 = 9 fit. Starting `widest` at 1 avoids dividing by zero when
    // there are no cells.
    const int scale = std::max(2, kCellWidth / widest);
    studio.SaveSheet("parts_" + std::filesystem::path(path).stem().string(),
                     ContactSheet(cells, kSheetWidth / (widest * scale), scale));
}

}  // namespace

PartPictures::PartPictures(const Studio& studio) : base(PoseWithInks(studio.Describe("art/part_inks.json"))) {
    for (const std::string& path : studio.Descriptions("art/parts")) {
        const DataNode& file = files.emplace(path, studio.Describe(path)).first->second;
        for (const auto& [name, drawing] : file["drawings"].Fields()) {
            // Drawings from all the files share one table, so a name must be unique across the
            // whole catalogue.
            if (!drawings.emplace(name, drawing).second) drawing.Fail("has the name of another drawing");
        }
    }
}

Bitmap PartPictures::Draw(const std::string& key) const {
    for (const auto& [path, file] : files) {
        for (const DataNode& set : file["sets"].Items()) {
            const std::string folder = "parts/" + set["folder"].As<std::string>() + "/";
            // Sets may share a folder, so a match here does not end the search when the set lacks
            // the picture.
            if (!key.starts_with(folder)) continue;
            const auto maps = set["maps"].Items();
            for (const auto& [ending, pose] : Variants(set, base.Within(set))) {
                for (const auto& [name, picture] : set["pictures"].Fields()) {
                    for (const DataNode& map : maps) {
                        if (key != folder + name + ending + (maps.size() > 1 ? "_" + map.As<std::string>() : ""))
                            continue;
                        Relief relief(set["size"].As<Vec2i>());
                        Sculptor(drawings, relief).Carve(picture, pose);
                        return TakeMap(relief, map);
                    }
                }
            }
        }
    }
    throw ContentError("no part picture has the key " + key);
}

void DrawParts(const Studio& studio) {
    // The bindings follow the order in which PartPictures declares its members.
    const auto [files, drawings, base] = PartPictures(studio);
    for (const auto& [path, file] : files) {
        std::vector<SheetCell> sheet;
        for (const DataNode& set : file["sets"].Items()) DrawSet(studio, set, drawings, base, sheet);
        if (studio.WantsSheets()) SaveSheet(studio, path, sheet);
    }
    // This has to wait until every file is drawn, because a drawing may be read first by a set in
    // a later file.
    for (const auto& [path, file] : files) file.RejectUnreadFields();
}

}  // namespace holeshot::assets
