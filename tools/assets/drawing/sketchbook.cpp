/*
 * Reads description files into sketches that are ready to paint. Sketchbook::Add stores a file's
 * colours and stamps in the book, then builds each picture from the file's own format and the
 * picture's settings. Step lines are kept as text and only interpreted when painted, so a picture
 * may use colours and stamps that a later file adds.
 */
#include "assets/drawing/sketchbook.h"

#include "assets/drawing/command.h"

namespace holeshot::assets {
namespace {

std::vector<Step> ReadSteps(const DataNode& list) {
    std::vector<Step> steps;
    for (const DataNode& item : list.Items()) {
        if (item.IsText()) {
            steps.push_back({item.As<std::string>(), {}, item});
            continue;
        }
        // In a nested list the first entry opens the block and the rest become its body, so three
        // entries make one step with two inside.
        std::vector<Step> block = ReadSteps(item);
        if (block.size() < 2) item.Fail("must be an opening line and at least one step");
        steps.push_back({block.front().line, {block.begin() + 1, block.end()}, item});
    }
    return steps;
}

void ReadFormat(const DataNode& node, Sketch& sketch) {
    node.Read("size", sketch.size);
    node.Read("tiles", sketch.tiles);
    if (const auto edges = node.Find("edges")) sketch.edges = edges->AsChoice<Canvas::Edges>({"Hard", "Smooth"});
}

/// One sketch for each combination of the values that "each" lists.
std::vector<Sketch> Variants(const Sketch& sketch, const DataNode& each) {
    // Each variable multiplies the list: two colours and three sizes give six sketches. A variable
    // with no values leaves none.
    std::vector<Sketch> variants{sketch};
    for (const auto& [variable, values] : each.Fields()) {
        std::vector<Sketch> more;
        for (Sketch& variant : variants) {
            for (const auto& value : values.As<std::vector<std::string>>()) {
                variant.variables[variable] = value;
                more.push_back(variant);
            }
        }
        variants = std::move(more);
    }
    // The keys are filled in last, when each variant has all its values.
    for (Sketch& variant : variants) variant.key = Substitute(variant.key, variant.variables);
    return variants;
}

std::vector<Sketch> ReadPicture(Sketch sketch, const DataNode& node) {
    // A plain list is short for a picture with steps alone, which takes its format from the file.
    // The sketch is a copy, so a picture's own settings do not reach the next one.
    if (!node.IsList()) ReadFormat(node, sketch);
    if (sketch.size.x <= 0 || sketch.size.y <= 0) node.Fail("needs a size");
    sketch.steps = ReadSteps(node.IsList() ? node : node["draw"]);
    const auto each = node.IsList() ? std::nullopt : node.Find("each");
    return each ? Variants(sketch, *each) : std::vector{sketch};
}

std::vector<std::pair<std::string, DataNode>> Section(const DataNode& file, std::string_view name) {
    if (const auto section = file.Find(name)) return section->Fields();
    return {};
}

}  // namespace

std::vector<Sketch> Sketchbook::Add(const DataNode& file) {
    for (const auto& [name, color] : Section(file, "colors")) {
        // The book outlives the file, so a name must be unique across all the files added to it.
        if (!palette.emplace(name, color.As<std::string>()).second) color.Fail("is defined twice");
    }
    for (const auto& [heading, steps] : Section(file, "stamps")) {
        const std::vector<std::string> words = Split(heading, ' ');
        // The heading's first word is the stamp's name and the others name its parameters, in the
        // order a call gives their values.
        const Stamp stamp{{words.begin() + 1, words.end()}, ReadSteps(steps)};
        if (!stamps.emplace(words.front(), stamp).second) steps.Fail("is defined twice");
    }

    Sketch format;
    ReadFormat(file, format);
    std::vector<Sketch> sketches;
    for (const auto& [key, picture] : Section(file, "pictures")) {
        format.key = key;
        std::ranges::move(ReadPicture(format, picture), std::back_inserter(sketches));
    }
    // This has to follow all the reading, since a field counts as unread until then.
    file.RejectUnreadFields();
    return sketches;
}

}  // namespace holeshot::assets
