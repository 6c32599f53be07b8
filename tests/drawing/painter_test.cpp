/*
 * Paints one-row sketches and compares them as text, which makes each drawing step's effect
 * readable at a glance. Row wraps the given steps in a whole sketch file with one stamp, parses
 * and paints it, and turns the pixels into # and dots. The tests cover the steps' results, the
 * wrapping of tiles and the wording of errors.
 */
#include "assets/drawing/painter.h"

#include <gmock/gmock.h>

namespace holeshot::assets {
namespace {

/// The top row of an 8x1 picture, with # for each pixel that is painted.
std::string Row(const std::string& steps, bool tiles = false) {
    // The steps are pasted in as JSON, so callers bring their own quotes, commas and brackets.
    const std::string file = R"({"size": [8, 1], "stamps": {"bar w": ["rect 0 0 $w 1"]}, "tiles": )" +
                             std::string(tiles ? "true" : "false") + R"(, "pictures": {"row": [)" + steps + "]}}";
    Sketchbook book;
    const Bitmap picture = PaintSketch(book.Add(DataNode::Parse(file, "row.json")).at(0), book);
    std::string row;
    for (const Pixel pixel : picture.Pixels()) row += pixel.a > 0 ? '#' : '.';
    return row;
}

TEST(Painter, FollowsItsSteps) {
    // Sums run from left to right: 1+1*2 is 4. The repeat moves its copies by 0, 2 and 4 while $i
    // adds 0, 1 and 2, giving columns 0, 3 and 6. In the bracketed list the first rect, though
    // transparent, bounds the one after it, but not the step outside the list.
    const std::pair<const char*, const char*> cases[] = {
        {R"("rect 1+1*2 0 2 1")", "....##.."},
        {R"("rect 0 0 8 1", "rect 2 0 3 1 erase")", "##...###"},
        {R"(["repeat 3 2 0", "rect $i 0 1 1"])", "#..#..#."},
        {R"("@bar 1 0 2", "@bar 8 0 3 flip")", ".##..###"},
        {R"(["rect 2 0 2 1 #00000000", "rect 0 0 8 1"], "rect 7 0 1 1")", "..##...#"},
        {R"("@bar 3 0 1 outline=#000000")", "..###..."},
    };
    for (const auto& [steps, row] : cases) EXPECT_EQ(Row(steps), row) << steps;
}

TEST(Painter, ATileWrapsWithTheSameDice) {
    for (int seed = 0; seed < 8; ++seed) {
        // An empty rect paints nothing but sets the seed, so both rows roll the same width from
        // 3~7.
        const std::string dice = R"("rect 0 0 0 0 seed=)" + std::to_string(seed) + "\", ";
        const std::string inside = Row(dice + R"("rect 0 0 3~7 1")");
        // Starting at 6 and wrapping at 8 is the plain row turned by two: a width of 5 gives
        // #####... inside and ###...## as a tile.
        EXPECT_EQ(Row(dice + R"("rect 6 0 3~7 1")", true), inside.substr(2) + inside.substr(0, 2));
    }
}

TEST(Painter, AMistakeNamesItsStep) {
    const std::pair<const char*, const char*> cases[] = {
        {"blob 1 2", "no shape named blob"},
        {"rect 1 2", "needs more numbers"},
        {"rect 0 0 1 1 teal", "no colour named teal"},
        {"rect 0 0 1 1 #12345g", "no colour named #12345g"},
        {"rect 0 0 $h 1", "$h has no value"},
        {"rect 0 0 1 1 strok=2", "no option named"},
        {"@bar 0 0", "differ in number"},
    };
    for (const auto& mistake : cases) {
        // A good step comes first, so the message has to count to entry 1 and cannot just name the
        // start.
        EXPECT_THAT([&] { Row(R"("rect 0 0 1 1", ")" + std::string(mistake.first) + '"'); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("\"row\", entry 1"), testing::HasSubstr(mistake.second))));
    }
}

}  // namespace
}  // namespace holeshot::assets
