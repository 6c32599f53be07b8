/*
 * Reads a script line by line, splits each into words and matches the command and its number of
 * arguments to an action of the hands or the session. Failures travel as exceptions: the innermost
 * Run adds the file, the line and what is visible, and the Runs around it pass that on. An include
 * runs through the same path, one level deeper.
 */
#include "playtest/script.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/base/log.h"

namespace holeshot::playtest {
namespace {

constexpr double kDefaultPatience = 10;
constexpr int kDeepestInclude = 16;

std::vector<std::string> Split(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // Peeks before each word, so # starts a comment only where a word would begin: `tap a#b #
    // note` gives "tap" and "a#b". A quoted "#1" is kept, as its first character is the quote.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

double Number(const std::string& word) {
    double number = 0;
    const char* end = word.data() + word.size();
    // The parse has to reach the word's end, so "12px" fails. An empty word is at its end from the
    // start and needs its own test, and from_chars accepts "inf" and "nan", which the last test
    // turns away.
    if (word.empty() || std::from_chars(word.data(), end, number).ptr != end || !std::isfinite(number)) {
        throw std::runtime_error("\"" + word + "\" is not a number");
    }
    return number;
}

void Check(bool holds, const std::string& text, const char* otherwise) {
    if (!holds) throw std::runtime_error("\"" + text + "\" " + otherwise);
}

void Print(const std::string& text) {
    fmt::print("{}", text);
    // Another process may be waiting to read it.
    std::fflush(stdout);
}

}  // namespace

void Script::RunFile(const std::filesystem::path& file) {
    // Stops a script that includes itself: the 17th file open at once fails.
    Check(++depth <= kDeepestInclude, file, "is included too deeply");
    std::istringstream lines(ReadFile(file));
    Run(lines, file);
    --depth;
}

void Script::Run(std::istream& lines, const std::filesystem::path& file) {
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        const std::vector<std::string> words = Split(line);
        try {
            if (!words.empty()) RunCommand(words.front(), Words(words).subspan(1), file);
        } catch (const ScriptError&) {
            // Already names the innermost line; wrapping it again would bury that under the
            // including line.
            throw;
        } catch (const std::exception& error) {
            throw ScriptError(fmt::format("{}:{}: {}\n{}", file.string(), number, error.what(), session.Describe()));
        }
    }
}

void Script::RunCommand(const std::string& command, Words words, const std::filesystem::path& file) {
    // The count is part of the match, so "until" can have two forms, and a known command with the
    // wrong count ends at the error below.
    const auto is = [&](std::string_view name, size_t arguments) {
        return command == name && words.size() == arguments;
    };

    if (is("tap", 1)) return hands.Tap(words[0]);
    if (is("hold", 1)) return hands.Hold(words[0]);
    if (is("release", 1)) return hands.Release(words[0]);
    if (is("drag", 3)) return hands.Drag(words[0], Vec2(Number(words[1]), Number(words[2])));
    if (is("key", 2)) return PressKey(words[0], words[1]);
    if (is("wait", 1)) return session.Seconds(Number(words[0]));
    if (is("until", 1)) return Until(words[0], kDefaultPatience);
    if (is("until", 2)) return Until(words[0], Number(words[1]));
    if (is("expect", 1)) return Check(session.Shows(words[0]), words[0], "is not visible");
    if (is("expect-not", 1)) return Check(!session.Shows(words[0]), words[0], "is visible");
    // In scripts/a.txt, including "parts/b.txt" opens scripts/parts/b.txt.
    if (is("include", 1)) return RunFile(file.parent_path() / words[0]);
    if (is("controls", 0)) return Print(session.Describe());
    if (is("stats", 0)) return Print(session.TakeStats() + "\n");
    if (is("shot", 1)) return WriteFile(words[0], EncodePng(session.GetEngine().Screenshot()));

    if (is("type", 1)) {
        session.GetEngine().input.ReportText(words[0]);
        session.Frames();
    } else if (is("clock", 1)) {
        // The argument is in hours, so 1.5 moves the clock by 5400 seconds. The frame after it
        // brings the new time to the game.
        session.MoveClock(Number(words[0]) * 3600);
        session.Frames();
    } else if (is("restart", 0)) {
        // The held touches belong to the engine about to go; kept, a later release would report
        // one that the new engine never saw begin.
        hands.Forget();
        session.Restart();
    } else if (is("monkey", 1)) {
        // Seeded by the run's seed and the frame count, so a repeated run draws the same actions,
        // while a later monkey in the same run starts from another seed.
        Random random(session.GetEngine().options.seed + session.GetEngine().clock.FrameCount());
        hands.Monkey(Truncate(Number(words[0])), random);
    } else {
        throw std::runtime_error(fmt::format("there is no command \"{}\" with {} arguments", command, words.size()));
    }
}

void Script::PressKey(const std::string& direction, const std::string& name) {
    Check(direction == "down" || direction == "up", direction, "is neither down nor up");
    Check(KeyNamed(name) != Key::None, name, "is not a key that the game uses");
    session.GetEngine().input.ReportKey(KeyNamed(name), direction == "down");
    session.Frames();
}

void Script::Until(const std::string& text, double seconds) {
    // Looks before it checks the time, so text that already shows costs no frame, and a patience
    // of 0 still gets one look. Ten seconds allow 600 frames.
    for (int frames = Truncate(seconds * Session::kFramesPerSecond); !session.Shows(text); --frames) {
        Check(frames > 0, text, "did not appear in time");
        session.Frames();
    }
}

}  // namespace holeshot::playtest
