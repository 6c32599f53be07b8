// Whether painting stroke after stroke costs memory.

#include <fmt/core.h>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/temp_folder.h"
#include "measure.h"
#include "playtest/script.h"

// Plays two scripts through one session, then paints strokes with a third, drawing and finishing
// after each, and prints resident memory and the count of live textures after 60 strokes and again
// after 500 more. It sets no limit, so the two readings are for the reader to compare.
int main() {
    using namespace holeshot;
    SetConsoleLogLevel(LogLevel::Silent);
    const TempFolder folder;
    playtest::Session session({.game = {.engine = {.dataFolder = folder.Path()}}});
    playtest::Script script(session);
    script.RunFile(ProgramFolder() + "/journeys/new_player.play");
    script.RunFile(ProgramFolder() + "/journeys/pieces/new_livery.play");

    const auto paint = [&](int strokes) {
        for (int i = 0; i < strokes; ++i) {
            // Layers 1 to 4 take turns and the direction alternates: stroke 0 drags by -200 on
            // layer 1, stroke 1 by 200 on layer 2.
            std::istringstream stroke(fmt::format(
                "tap \"Layer {}\"\nhold Draw\ndrag \"Drawing pad\" {} 0\nrelease Draw", 1 + i % 4, i % 2 ? 200 : -200));
            script.Run(stroke, "(stroke)");
            session.GetEngine().Draw();
            session.GetEngine().graphics.Finish();
        }
        return fmt::format("{:.1f} MB and {} textures", bench::Megabytes(), Texture::LiveCount());
    };
    // Enough to fill every layer's history first.
    const std::string before = paint(60), after = paint(500);
    fmt::print("livery: {} before 500 strokes, {} after\n", before, after);
}
