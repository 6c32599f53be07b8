/*
 * Reads the command line and runs the asset jobs at the same time, or just the one that --only
 * names. An exception from a job becomes a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <future>

#include "assets/jobs.h"
#include "engine/base/files.h"

int main(int argc, char** argv) {
    using namespace holeshot;

    assets::Studio studio{.contentFolder = ProgramFolder() + "/content", .assetFolder = ProgramFolder() + "/assets"};
    std::string only;
    CLI::App command("Draws the game's pictures and makes its sounds from the descriptions in content/.");
    command.add_option("--sheet", studio.sheetFolder, "Also write contact sheets into this folder");
    command.add_option("--only", only, "Run one job, such as cars");
    CLI11_PARSE(command, argc, argv);

    try {
        std::vector<std::future<void>> running;
        for (const assets::Job& job : assets::Jobs()) {
            if (only.empty() || only == job.name) running.push_back(std::async(std::launch::async, job.run, studio));
        }
        if (!only.empty() && running.empty()) throw std::runtime_error("there is no job named " + only);
        // get throws a job's exception again on this thread. Destroying the other futures waits
        // for their jobs, so those finish before the message is printed.
        for (auto& job : running) job.get();
    } catch (const std::exception& error) {
        fmt::print(stderr, "holeshot-assets: {}\n", error.what());
        return 1;
    }
}
