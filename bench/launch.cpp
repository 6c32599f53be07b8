// How long the game takes from its start to its first frame on the screen: cold, with the renderer's shader cache
// empty, and warm, with what that run left in it.

#include <fmt/core.h>
#include <unistd.h>

#include "app/game.h"
#include "engine/base/log.h"
#include "engine/base/temp_folder.h"
#include "measure.h"

namespace {

using namespace holeshot;

/// One launch, in this process, as the game makes it: the shaders that the first frame needs are compiled as it draws.
void Launch() {
    SetConsoleLogLevel(LogLevel::Silent);
    const TempFolder folder;
    const GameOptions options{.engine = {.dataFolder = folder.Path(), .readyingThreads = kReadyingThreads},
                              .lobbyUrl = "http://127.0.0.1:0",
                              .meetAddress = {}};
    std::optional<Game> game;
    const double made = bench::Milliseconds([&] { game.emplace(options, OpenHeadless(options.size)); });
    Engine& engine = game->engine;
    const double logic = bench::Milliseconds([&] { engine.RunFrame(1.0f / 60, 1896091200); });
    const double drawn = bench::Milliseconds([&] {
        engine.Draw();
        engine.graphics.Finish();
    });
    fmt::print("{:.0f} {:.0f} {:.0f} {:.0f}\n", made + logic + drawn, made, logic, drawn);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--once") {
        Launch();
        return 0;
    }
    const TempFolder cache;
    for (const char* how : {"cold", "warm"}) {
        const std::string command = fmt::format("MESA_SHADER_CACHE_DIR={} {} --once", cache.Path(), argv[0]);
        FILE* child = popen(command.c_str(), "r");
        double total = 0, made = 0, logic = 0, drawn = 0;
        const int read = fscanf(child, "%lf %lf %lf %lf", &total, &made, &logic, &drawn);
        if (pclose(child) != 0 || read != 4) return 1;
        fmt::print("launch, {}: {:.0f} ms to the first frame ({:.0f} starting, {:.0f} its logic, {:.0f} drawing it)\n",
                   how, total, made, logic, drawn);
    }
}
