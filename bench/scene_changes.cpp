// How soon the game can be played, how long a change of scene takes to its second frame, and how smooth the first
// second after it is. With FLOOR_MS set, the first second's p99 is also given in floors.

#include <cstdlib>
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
    // As the game runs: its renderer's code readied beside the start.
    const GameOptions game{.engine = {.dataFolder = folder.Path(), .readyingThreads = kReadyingThreads},
                           .lobbyUrl = "http://127.0.0.1:0",
                           .meetAddress = {}};
    const char* floorText = std::getenv("FLOOR_MS");
    const double floor = floorText ? std::atof(floorText) : 0;

    std::optional<playtest::Session> session;
    const double launch =
        bench::Milliseconds([&] { session.emplace(playtest::SessionOptions{.game = game, .draw = true}); });
    fmt::print("launch: {:.0f} ms to the title's third frame\n", launch);
    std::istringstream newPlayer("tap Start\ntap Accept\nuntil Skip");
    playtest::Script(*session).Run(newPlayer, "new player");
    // The game readies and primes its code in the player's first seconds, while the menu is up: the changes are
    // measured after that, as a player makes them.
    while (session->GetEngine().graphics.CompileNext()) session->Frames(1);
    // Nor does a frame wait for what the scene saves, as a script's frames do so that it can be repeated exactly: the
    // game writes beside its frames, and a slow disk held the event browser's loads at 80 to 2700 ms here.
    session->WaitForWork(false);

    constexpr int kFirst = static_cast<int>(SceneLoader::Scene::Scene_MainMenu);
    constexpr int kLast = static_cast<int>(SceneLoader::Scene::Scene_Lobby);
    constexpr int kRounds = 4;
    struct Samples {
        std::vector<double> loads, firstSeconds;
    };
    std::map<std::string, Samples> scenes;
    // The change whose first second was the roughest, to be looked into.
    std::string worstChange;
    double worstFirstSecond = 0;
    for (int change = 0; change < kRounds * (kLast - kFirst + 1); ++change) {
        const auto scene = static_cast<SceneLoader::Scene>(kFirst + change % (kLast - kFirst + 1));
        Samples& samples = scenes[SceneLoader::NameOf(scene)];
        samples.loads.push_back(bench::Milliseconds([&] {
            session->GetGame().loader.LoadScene(scene);
            session->Frames(2);
        }));
        // The load's two frames are its time above: counted again here, the slower of them would be the second's p99
        // and hide how the scene plays once it shows. The rest of the second is the scene's own.
        session->TakeStats();
        session->Frames(playtest::Session::kFramesPerSecond - 2);
        std::istringstream stats(session->TakeStats());
        std::string word;
        double p99 = 0;
        while (stats >> word && word != "p99_ms") {
        }
        stats >> p99;
        samples.firstSeconds.push_back(p99);
        if (p99 > worstFirstSecond) {
            worstFirstSecond = p99;
            worstChange = fmt::format("{}, visit {}", SceneLoader::NameOf(scene), samples.firstSeconds.size());
        }
    }

    std::vector<double> allLoads, allFirstSeconds;
    fmt::print(
        "scene changes, {} rounds: load to the second frame (first visit, median, worst), and the p99 of the "
        "first second after\n",
        kRounds);
    for (const auto& [name, samples] : scenes) {
        const double p99 = bench::Percentile(samples.firstSeconds, 50);
        fmt::print("  {:<22} load {:4.0f} / {:4.0f} / {:4.0f} ms   first second p99 {:5.2f} ms", name,
                   samples.loads.front(), bench::Percentile(samples.loads, 50), bench::Percentile(samples.loads, 100),
                   p99);
        if (floor > 0) fmt::print(" ({:.1f} floors)", p99 / floor);
        fmt::print("\n");
        allLoads.insert(allLoads.end(), samples.loads.begin(), samples.loads.end());
        allFirstSeconds.insert(allFirstSeconds.end(), samples.firstSeconds.begin(), samples.firstSeconds.end());
    }
    fmt::print(
        "  every change: load median {:.0f} ms, worst {:.0f} ms; first second p99 median {:.2f} ms, worst {:.2f} ms",
        bench::Percentile(allLoads, 50), bench::Percentile(allLoads, 100), bench::Percentile(allFirstSeconds, 50),
        bench::Percentile(allFirstSeconds, 100));
    if (floor > 0) fmt::print(" ({:.1f} floors)", bench::Percentile(allFirstSeconds, 100) / floor);
    fmt::print(", in {}\n", worstChange);
}
