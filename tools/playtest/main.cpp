#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/date_time.h"
#include "engine/base/temp_folder.h"
#include "playtest/script.h"

namespace {

double ParseTime(const std::string& text) {
    const auto time = holeshot::ParseIsoUtc(text);
    if (!time) throw CLI::ValidationError("--now", "expected a time such as 2030-01-31T12:00:00Z");
    return static_cast<double>(*time);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace holeshot;

    playtest::SessionOptions options;
    std::string file;
    CLI::App command("Plays the game from a script, without a display. Without --data-dir it starts from nothing.",
                     "holeshot-playtest");
    AddGameOptions(command, options.game);
    command.add_option("--seed", options.game.engine.seed, "For every random draw")->type_name("N");
    command.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.now = ParseTime(text); },
        "The wall clock at the start, as in 2030-01-31T12:00:00Z");
    command.add_flag("--draw", options.draw, "Draw every frame");
    command.add_flag("--real-time", options.realTime, "Run at 60 frames a second, and wait for no request");
    command.add_option("SCRIPT", file, "The script, or - for standard input")->required();

    return RunProgram(command, argc, argv, [&] {
        std::optional<TempFolder> scratch;
        if (options.game.engine.dataFolder.empty()) options.game.engine.dataFolder = scratch.emplace().Path();
        playtest::Session session(options);
        playtest::Script script(session);
        file == "-" ? script.Run(std::cin, "stdin") : script.RunFile(file);
    });
}
