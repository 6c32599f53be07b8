// Whether memory stays flat over many changes of scene and a long drive on the highway, and how high it peaks: for a
// new player, whose renderer has an empty shader cache and compiles each variant as it is first met, and for one who
// played before, with what that run left in the cache. Fails when either grows by more than 5 MB from where it settled.

#include <cstdio>
#include <cstdlib>
#include <fmt/core.h>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/temp_folder.h"
#include "engine/gfx/texture.h"
#include "measure.h"
#include "playtest/script.h"

namespace {

using namespace holeshot;

constexpr double kAllowedGrowthMb = 5;
constexpr double kPeakMb = 150;
constexpr int kChanges = 200;
constexpr double kDriveSeconds = 10 * 60;
/// A picture now and then keeps the textures of the drive in use, at a fraction of the time that drawing each takes.
constexpr int kFramesPerDraw = 30;

void Run(playtest::Session& session, const std::string& lines, const char* name) {
    std::istringstream script(lines);
    playtest::Script(session).Run(script, name);
}

/// Prints what grew, and whether it stayed within the allowance.
bool Report(const char* what, double before, double after) {
    const bool flat = after - before <= kAllowedGrowthMb;
    fmt::print("memory, {}: {:.1f} MB settled, {:.1f} MB after ({:+.1f} MB){}\n", what, before, after, after - before,
               flat ? "" : ", more than the 5 MB allowed");
    return flat;
}

/// The tour and the drive, in this process, with whatever shader cache it is given. Its last line is the peak in MB.
/// `fill` only meets each scene and the drive once, for what they leave in the cache.
int Measure(bool fill) {
    SetConsoleLogLevel(LogLevel::Silent);
    const TempFolder folder;
    const GameOptions game{.engine = {.dataFolder = folder.Path(), .readyingThreads = kReadyingThreads},
                           .lobbyUrl = "http://127.0.0.1:0",
                           .meetAddress = {}};
    playtest::Session session({.game = game});
    const auto frames = [&](int count, int perDraw) {
        for (int frame = 0; frame < count; ++frame) {
            session.Frames();
            if (frame % perDraw == 0) session.GetEngine().Draw();
        }
        session.GetEngine().graphics.Finish();
        // The session keeps each frame's time for the next `stats`, half a MB over the drive that is the bench's own.
        session.TakeStats();
    };
    // The start as the game goes through it, drawn while the renderer's code is readied beside it, which holds the
    // compiler's code in memory: a new player's highest is there.
    session.DrawEachFrame(true);
    Run(session, "tap Start\ntap Accept\nuntil Skip", "new player");
    // As the game does in its first frames: a shader first met late in the tour, such as a parked car's at the meet,
    // would otherwise be linked after the settling and count as growth.
    while (session.GetEngine().graphics.CompileNext()) session.Frames();
    session.DrawEachFrame(false);

    constexpr int kFirst = static_cast<int>(SceneLoader::Scene::Scene_MainMenu);
    constexpr int kLast = static_cast<int>(SceneLoader::Scene::Scene_Lobby);
    constexpr int kScenes = kLast - kFirst + 1;
    // A sample after each round of every scene. Two at the same point of the round differ by a few MB with what the
    // renderer's pools hold at that moment, so the median of the last few is compared, not one.
    struct Samples {
        std::vector<double> resident, heap;
        /// Ours, counted by owner: what the heap holds besides them is the renderer's.
        std::vector<double> textures, texturesMb, keptMb;
    };
    const auto tour = [&](int changes) {
        Samples samples;
        for (int change = 0; change < changes; ++change) {
            session.GetGame().loader.LoadScene(static_cast<SceneLoader::Scene>(kFirst + change % kScenes));
            frames(10, 1);
            if (change % kScenes != kScenes - 1) continue;
            // What the allocator has let go of counts as gone.
            malloc_trim(0);
            samples.resident.push_back(bench::Megabytes());
            samples.heap.push_back(bench::HeapMegabytes());
            samples.textures.push_back(Texture::LiveCount());
            samples.texturesMb.push_back(static_cast<double>(Texture::LiveBytes()) / (1 << 20));
            samples.keptMb.push_back(static_cast<double>(session.GetEngine().pictures.KeptBytes()) / (1 << 20));
        }
        return samples;
    };
    const auto lastMedian = [](const std::vector<double>& samples) {
        constexpr size_t kSampled = 5;
        return bench::Percentile({samples.end() - std::min(kSampled, samples.size()), samples.end()}, 50);
    };
    // What is made once and kept settles first: the renderer's shader variant for each mix of shader, pictures and
    // target that it meets, the pictures kept and the pools. Measured, that takes about ten rounds.
    const auto startDrive = [&] {
        session.GetGame().loader.LoadScene(SceneLoader::Scene::Scene_Japan_Highway);
        Run(session,
            "until MPH\nhold Throttle\nwait 3\ntap \"Gear up\"\nwait 3\n"
            "tap \"Gear up\"\nwait 5\ntap \"Gear up\"",
            "highway");
    };
    const auto drive = [&](double seconds) {
        frames(static_cast<int>(seconds * playtest::Session::kFramesPerSecond), kFramesPerDraw);
        malloc_trim(0);
        return std::pair{bench::Megabytes(), bench::HeapMegabytes()};
    };
    if (fill) {
        tour(kScenes);
        startDrive();
        drive(60);
        fmt::print("{:.1f}\n", bench::Megabytes("VmHWM:"));
        return 0;
    }
    constexpr int kSettlingRounds = 12;
    const Samples settled = tour(kSettlingRounds * kScenes);
    const Samples after = tour(kChanges);
    bool flat = Report("200 scene changes, resident", lastMedian(settled.resident), lastMedian(after.resident));
    flat &= Report("200 scene changes, heap", lastMedian(settled.heap), lastMedian(after.heap));
    // The heap swings by a few MB with what the renderer holds for the scene of the moment; our own owners do not.
    const double texturesBefore = lastMedian(settled.textures), texturesAfter = lastMedian(after.textures);
    fmt::print(
        "memory, 200 scene changes: {:.0f} textures alive settled ({:.1f} MB of pixels), {:.0f} after ({:.1f} MB); "
        "pictures kept {:.1f} MB, {:.1f} MB after\n",
        texturesBefore, lastMedian(settled.texturesMb), texturesAfter, lastMedian(after.texturesMb),
        lastMedian(settled.keptMb), lastMedian(after.keptMb));
    // A few dozen come and go with what a scene happens to show; a leak adds some with every change.
    constexpr double kAllowedTextures = 50;
    if (texturesAfter - texturesBefore > kAllowedTextures) {
        fmt::print("memory: {:+.0f} textures alive over 200 changes\n", texturesAfter - texturesBefore);
        flat = false;
    }

    startDrive();
    const auto [residentDriving, heapDriving] = drive(60);
    const auto [residentDriven, heapDriven] = drive(kDriveSeconds);
    flat &= Report("a 10-minute highway drive, resident", residentDriving, residentDriven);
    flat &= Report("a 10-minute highway drive, heap", heapDriving, heapDriven);
    fmt::print("{:.1f}\n", bench::Megabytes("VmHWM:"));
    return flat ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--once") return Measure(false);
    if (argc > 1 && std::string_view(argv[1]) == "--fill") return Measure(true);
    const TempFolder cache;
    bool passed = true;
    // A run misses some of the variants that the run before it cached, so the cache settles over a few runs: before
    // the warm one, two short runs fill it as a player's first runs do.
    const struct {
        const char* how;
        int fills;
    } runs[] = {{"an empty shader cache", 0}, {"a warm shader cache", 2}};
    for (const auto& [how, fills] : runs) {
        const std::string fill = fmt::format("MESA_SHADER_CACHE_DIR={} {} --fill >/dev/null", cache.Path(), argv[0]);
        for (int run = 0; run < fills; ++run) {
            if (std::system(fill.c_str()) != 0) return 1;
        }
        const std::string command = fmt::format("MESA_SHADER_CACHE_DIR={} {} --once", cache.Path(), argv[0]);
        FILE* child = popen(command.c_str(), "r");
        std::string last;
        char line[512];
        while (fgets(line, sizeof line, child)) {
            if (!last.empty()) fmt::print("    {}", last);
            last = line;
        }
        passed &= pclose(child) == 0;
        char* end = nullptr;
        const double peak = std::strtod(last.c_str(), &end);
        if (end == last.c_str() || peak <= 0) {
            fmt::print("memory, with {}: the run gave no peak\n", how);
            return 1;
        }
        fmt::print("memory, with {}: {:.1f} MB at the peak (VmHWM), against {:.0f} MB{}\n", how, peak, kPeakMb,
                   peak < kPeakMb ? "" : ", over");
        std::fflush(stdout);
    }
    return passed ? 0 : 1;
}
