// How soon the game can be played, how long a change of scene takes, and whether changing scenes costs memory.

#include <fmt/core.h>
#include <fmt/format.h>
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
    std::vector<double> heap;
    const auto tour = [&](int changes) {
        for (int change = 0; change < changes; ++change) {
            const auto scene = static_cast<SceneLoader::Scene>(kFirst + change % (kLast - kFirst + 1));
            times[SceneLoader::NameOf(scene)].push_back(bench::Milliseconds([&] {
                session->GetGame().loader.LoadScene(scene);
                session->Frames(2);
            }));
            session->Frames(5);
        }
        heap.push_back(bench::HeapMegabytes());
        return bench::Megabytes();
    };
    const double before = tour(3 * (kLast - kFirst + 1));
    std::vector<double> after;
    for (int hundred = 0; hundred < 6; ++hundred) after.push_back(tour(100));
    for (const auto& [scene, samples] : times) {
        fmt::print("  {:<22} first {:4.0f} ms, median {:4.0f} ms, worst {:4.0f} ms\n", scene, samples.front(),
                   bench::Percentile(samples, 50), bench::Percentile(samples, 100));
    }
    fmt::print("memory: {:.0f} MB before; after each 100 scene changes {:.0f} MB; {:.0f} MB at the peak\n", before,
               fmt::join(after, " "), bench::Megabytes("VmHWM:"));
    fmt::print("heap in use: {:.1f} MB\n", fmt::join(heap, " "));
}
