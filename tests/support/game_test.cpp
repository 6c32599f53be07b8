/*
 * Runs script lines in the session and swaps scenes for the tests; LoadEmptyScene() also goes
 * through LoadScene().
 */
#include "support/game_test.h"

#include <sstream>

namespace holeshot {

void GameTest::Play(const std::string& lines) {
    std::istringstream stream(lines);
    script.Run(stream, ProgramFolder() + "/journeys/(test)");
}

PersistentPlayer& GameTest::LoadEmptyScene() {
    Scenes& scenes = GetEngine().scenes;
    // A restart brings another engine, which has to learn the name again; repeated calls on the
    // same one skip this.
    if (!scenes.IsRegistered("Empty")) {
        scenes.Register("Empty", [this](Scene& scene) {
            scene.Add("Hub").Add<PersistentPlayer>(GetStores(), GetLedger(), PlayType::Garage);
        });
    }
    LoadScene("Empty");
    return Find<PersistentPlayer>();
}

void GameTest::LoadScene(const std::string& name) {
    GetStores().RepairPlayerChoices();
    GetEngine().scenes.Load(name);
    session.Frames(2);
}

}  // namespace holeshot
