#include <sstream>

#include "engine/base/files.h"
#include "support/game_test.h"

namespace holeshot {
namespace {

class Variants : public GameTest {};

// What the game readies while the title shows has to be all that its scenes draw with, or a scene compiles in the
// middle of play, and stores what it compiled where no later run looks for it.
TEST_F(Variants, EveryMixThatTheScenesDrawWithIsListed) {
    const auto drawn = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            session.Frames();
            GetEngine().Draw();
            GetEngine().WaitForDrawing();
        }
    };
    drawn(3);
    PlayNewPlayer();
    for (int scene = static_cast<int>(SceneLoader::Scene::Scene_MainMenu);
         scene <= static_cast<int>(SceneLoader::Scene::Scene_LiveryEditor); ++scene) {
        session.GetGame().loader.LoadScene(static_cast<SceneLoader::Scene>(scene));
        drawn(20);
    }
    std::istringstream file(ReadFile(GetEngine().ContentPath("shaders/variants.txt")));
    std::vector<std::string> listed;
    for (std::string line; std::getline(file, line);) listed.push_back(line);
    for (const std::string& met : GetEngine().graphics.MetVariants()) {
        EXPECT_THAT(listed, testing::Contains(met)) << "tools/record_variants adds what the scenes meet";
    }
}

}  // namespace
}  // namespace holeshot
