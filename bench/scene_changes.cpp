// How soon the game can be played, how long a change of scene takes, and whether changing scenes costs memory.

#include <fmt/core.h>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/temp_folder.h"
#include "measure.h"
#include "playtest/script.h"

int main() {
    using namespace holeshot;
    SetConsoleLogLevel(LogLevel::Silent);
    const TempFolder folder;
    const GameOptions game{
        .engine = {.dataFolder = folder.Path()}, .lobbyUrl = "http://127.0.0.1:0", .meetAddress = {}};

    std::optional<playtest::Session> session;
    const double launch =
        bench::Milliseconds([&] { session.emplace(playtest::SessionOptions{.game = game, .draw = true}); });
    fmt::print("launch: {:.0f} ms to the title's third frame\n", launch);
    std::istringstream newPlayer("tap Start\ntap Accept\nuntil Skip");
    playtest::Script(*session).Run(newPlayer, "new player");

    constexpr int kFirst = static_cast<int>(SceneLoader::Scene::Scene_MainMenu);
    constexpr int kLast = static_cast<int>(SceneLoader::Scene::Scene_Lobby);
    std::map<std::string, std::vector<double>> times;
    const auto tour = [&](int changes) {
        for (int change = 0; change < changes; ++change) {
            const auto scene = static_cast<SceneLoader::Scene>(kFirst + change % (kLast - kFirst + 1));
            times[SceneLoader::NameOf(scene)].push_back(bench::Milliseconds([&] {
                session->GetGame().loader.LoadScene(scene);
                session->Frames(2);
            }));
            session->Frames(5);
        }
        return bench::Megabytes();
    };
    const double before = tour(3 * (kLast - kFirst + 1)), after = tour(200);
    for (const auto& [scene, samples] : times) {
        fmt::print("  {:<22} first {:4.0f} ms, median {:4.0f} ms, worst {:4.0f} ms\n", scene, samples.front(),
                   bench::Percentile(samples, 50), bench::Percentile(samples, 100));
    }
    fmt::print("memory: {:.0f} MB before 200 scene changes, {:.0f} MB after, {:.0f} MB at the peak\n", before, after,
               bench::Megabytes("VmHWM:"));
}
