#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/base/temp_folder.h"

extern char** environ;

namespace holeshot {
namespace {

/// A journey played by the real game, stopped with SIGKILL just before a chosen step of its file work.
struct Kills {
    const char* journey;
    /// Null for every replacement of a file into its place, kEveryStep for every step of any kind past the new account,
    /// and otherwise this many steps past it, drawn at random.
    int randomSteps;
    int shards;
};

constexpr int kEveryStep = -1;

// Under the sanitizers every run is several times slower, so they see one stop in eight.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kThinning = 8;
#else
constexpr int kThinning = 1;
#endif

constexpr Kills kKills[] = {
    {"career", 0, 16},
    // A livery slot bought, then its layers, composite and index saved with the money as one: before each write,
    // rename and journal, since a picture written outside the transaction shows only between them.
    {"livery", kEveryStep, 4},
    // 500 moments inside purchases, sales and rewards.
    {"cosmetics", 80, 4},
    {"performance", 70, 4},
    {"dealership", 60, 3},
    {"crate", 60, 3},
    {"achievement", 60, 3},
    {"calendar", 60, 3},
    {"advert", 50, 2},
    {"series_car", 60, 3},
};

struct Shard {
    const Kills* kills;
    int index;
};

void PrintTo(const Shard& shard, std::ostream* out) { *out << shard.kills->journey << " " << shard.index; }

std::vector<Shard> Shards() {
    std::vector<Shard> shards;
    for (const Kills& kills : kKills) {
        for (int index = 0; index < kills.shards; ++index) shards.push_back({&kills, index});
    }
    return shards;
}

/// What the driver's trace says of a run: each step, and each whole replacement with what the folder then held.
struct Trace {
    struct Step {
        long long number;
        std::string kind;
    };
    struct Done {
        long long lastStep;
        uint64_t digest;
    };

    explicit Trace(const std::string& path) {
        std::ifstream lines(path);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            long long number = 0;
            std::string kind;
            words >> number >> kind;
            if (kind == "done") {
                uint64_t digest = 0;
                words >> digest;
                done.push_back({number, digest});
            } else {
                steps.push_back({number, kind});
            }
        }
    }

    /// The replacement that the step belongs to.
    size_t GroupOf(long long step) const {
        return std::ranges::find_if(done, [&](const Done& group) { return group.lastStep >= step; }) - done.begin();
    }

    std::vector<Step> steps;
    std::vector<Done> done;
};

std::string JourneyPath(const std::string& journey) { return ProgramFolder() + "/journeys/" + journey + ".play"; }

/// The driver's options for a journey, as CTest gives them.
std::vector<std::string> Arguments(const std::string& journey, const std::string& dataFolder) {
    std::vector<std::string> arguments{ProgramFolder() + "/holeshot-playtest",
                                       "--lobby",
                                       "http://127.0.0.1:0",
                                       "--meet",
                                       "127.0.0.1:0",
                                       "--data-dir",
                                       dataFolder};
    std::ifstream lines(JourneyPath(journey));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("# options: ")) continue;
        std::istringstream words(line.substr(11));
        for (std::string word; words >> word;) arguments.push_back(word);
    }
    arguments.push_back(JourneyPath(journey));
    return arguments;
}

/// Plays the journey on an empty folder with these settings added to its environment; gives its wait status.
int Play(const std::string& journey, const std::string& dataFolder, const std::vector<std::string>& settings,
         const std::string& output) {
    std::vector<std::string> arguments = Arguments(journey, dataFolder);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment(settings);
    environment.push_back("SDL_VIDEODRIVER=offscreen");
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t game = 0;
    const int failed = posix_spawn(&game, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::system_error(failed, std::generic_category(), argv[0]);
    int status = 0;
    waitpid(game, &status, 0);
    return status;
}

class JourneyKillTest : public testing::TestWithParam<Shard> {};

TEST_P(JourneyKillTest, LeavesEveryFileAsBeforeOrAfterAWholeSave) {
    const Kills& kills = *GetParam().kills;
    const TempFolder scratch;
    const std::string data = scratch / "data", output = scratch / "output.txt";
    std::filesystem::create_directory(data);
    const uint64_t empty = FolderDigest(data);
    ASSERT_EQ(Play(kills.journey, data, {"HOLESHOT_FILE_TRACE=" + (scratch / "trace.txt")}, output), 0)
        << ReadFile(output);
    const Trace trace(scratch / "trace.txt");
    ASSERT_FALSE(trace.done.empty());

    std::vector<long long> stops;
    if (kills.randomSteps == 0) {
        for (const Trace::Step& step : trace.steps) {
            if (step.kind == "replace") stops.push_back(step.number);
        }
    } else {
        // Past the new account that every one of these journeys begins with, so that each stop falls in the journey's
        // purchases, sales and rewards.
        const std::string account = scratch / "account";
        std::filesystem::create_directory(account);
        ASSERT_EQ(Play("new_player", account, {"HOLESHOT_FILE_TRACE=" + (scratch / "account.txt")}, output), 0)
            << ReadFile(output);
        const Trace accountTrace(scratch / "account.txt");
        ASSERT_FALSE(accountTrace.done.empty());
        const long long accountSteps = accountTrace.done.back().lastStep;
        ASSERT_LT(accountSteps, std::ssize(trace.steps));
        Random random(std::hash<std::string_view>{}(kills.journey));
        for (int draw = 0; draw < kills.randomSteps; ++draw) {
            stops.push_back(random.Range(static_cast<int>(accountSteps) + 1, static_cast<int>(trace.steps.size()) + 1));
        }
        for (long long step = accountSteps + 1; kills.randomSteps == kEveryStep && step <= std::ssize(trace.steps);
             ++step) {
            stops.push_back(step);
        }
    }

    int runs = 0;
    // Each shard takes every shards-th stop from its own, so that thinning leaves every shard some.
    for (size_t at = GetParam().index; at < stops.size(); at += kills.shards * kThinning, ++runs) {
        const long long stop = stops[at];
        SCOPED_TRACE("stopped before step " + std::to_string(stop));
        std::filesystem::remove_all(data);
        std::filesystem::create_directory(data);
        const int status = Play(kills.journey, data, {"HOLESHOT_KILL_AT_FILE_STEP=" + std::to_string(stop)}, output);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << ReadFile(output);

        // What the next start does first.
        FinishReplacements(data);
        const size_t group = trace.GroupOf(stop);
        ASSERT_LT(group, trace.done.size());
        const uint64_t before = group == 0 ? empty : trace.done[group - 1].digest;
        EXPECT_THAT(FolderDigest(data), testing::AnyOf(before, trace.done[group].digest));
    }
    EXPECT_GT(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(Journeys, JourneyKillTest, testing::ValuesIn(Shards()), [](const auto& info) {
    return std::string(info.param.kills->journey) + "_" + std::to_string(info.param.index);
});

}  // namespace
}  // namespace holeshot
