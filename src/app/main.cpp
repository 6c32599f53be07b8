#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "app/game.h"
#include "engine/device/frame_pacer.h"

namespace holeshot {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void Play(GameOptions options) {
    if (options.engine.dataFolder.empty()) options.engine.dataFolder = DefaultDataFolder();
    options.engine.seed = std::random_device()();
    options.engine.audio = AudioOutput::Device;
    options.engine.readyingThreads = kReadyingThreads;
    // Leaving by Ctrl-C waits for pending saves too.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });

    Game game(options, OpenWindow("Holeshot", options.size));
    Engine& engine = game.engine;
    FramePacer pacer;
    engine.show = [&] {
        engine.platform->Present();
        // After the first frame, so that the player sees the title as soon as it can be drawn.
        engine.graphics.CompileNext();
    };
    while (!engine.platform->QuitRequested() && !interrupted) {
        const float seconds = pacer.Pace(engine.targetFrameRate);
        engine.RunFrame(seconds, FramePacer::WallClock());
        // Behind its rate, a frame is shown once the next one's input and physics are done, which the renderer's
        // threads spend filling the world; with time to spare, at once, since those would wait for the pacer.
        engine.Draw(/*leaveOpen=*/pacer.Behind());
    }
    engine.CloseFrame();
}

}  // namespace
}  // namespace holeshot

int main(int argc, char** argv) {
    holeshot::GameOptions options;
    CLI::App command("A street and drag racing game.", "holeshot");
    holeshot::AddGameOptions(command, options);
    return holeshot::RunProgram(command, argc, argv, [&] { holeshot::Play(options); });
}
