/*
 * Command line of the playtest tool: fills the session's options from the arguments, plays one
 * script and, if asked, adds the variants that the run met to a file. The work is in the callback
 * given to RunProgram, which runs after the options are bound to their variables.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/base/date_time.h"
#include "engine/base/temp_folder.h"
#include "playtest/script.h"

namespace {

double ParseTime(const std::string& text) {
    const auto time = holeshot::ParseIsoUtc(text);
    // The parser's own error type marks this as a bad argument to --now and not as a failure of
    // the run.
    if (!time) throw CLI::ValidationError("--now", "expected a time such as 2030-01-31T12:00:00Z");
    return static_cast<double>(*time);
}

/// Keeps the file's lines where they are, and adds those that it lacks at its end.
void AddVariants(const std::string& path, const std::vector<std::string>& met) {
    std::vector<std::string> lines;
    // A file that does not exist yet gives no lines, and opening it to append creates it.
    std::ifstream known(path);
    for (std::string line; std::getline(known, line);) lines.push_back(line);
    std::ofstream file(path, std::ios::app);
    for (const std::string& line : met) {
        // Compares with the lines read at the start only, so `met` must not repeat itself;
        // Session::MetVariants sees to that.
        if (std::ranges::find(lines, line) == lines.end()) file << line << '\n';
    }
    // A failed open shows here too, as the stream keeps its error state.
    if (!file) throw std::runtime_error("could not write " + path);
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
    std::string variants;
    command
        .add_option("--variants", variants,
                    "Adds to FILE each mix of shader, target and pictures that the run drew with and FILE lacks")
        ->type_name("FILE");
    command.add_option("SCRIPT", file, "The script, or - for standard input")->required();

    return RunProgram(command, argc, argv, [&] {
        // Declared before the session so that it is destroyed after it, since the session may work
        // in this folder.
        std::optional<TempFolder> scratch;
        // Drawn as the game draws, with its renderer's code readied beside it.
        if (options.draw) options.game.engine.readyingThreads = kReadyingThreads;
        if (options.game.engine.dataFolder.empty()) options.game.engine.dataFolder = scratch.emplace().Path();
        playtest::Session session(options);
        playtest::Script script(session);
        // "stdin" has no parent path, so includes from standard input are relative to the working
        // directory.
        file == "-" ? script.Run(std::cin, "stdin") : script.RunFile(file);
        // A line that fails throws past this, so only a script that ran to its end adds variants.
        if (!variants.empty()) AddVariants(variants, session.MetVariants());
    });
}
