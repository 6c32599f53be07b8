#pragma once

#include <filesystem>
#include <span>

#include "playtest/hands.h"

namespace holeshot::playtest {

/// A line that failed: the file, the line's number, the reason and what was visible.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays a script: one command a line, `#` starts a comment, and an argument with blanks is quoted.
class Script {
public:
    explicit Script(Session& session) : session(session), hands(session) {}

    void RunFile(const std::filesystem::path& file);
    /// `file` names the lines in complaints, and is what includes are relative to.
    void Run(std::istream& lines, const std::filesystem::path& file);

private:
    using Words = std::span<const std::string>;

    void RunCommand(const std::string& command, Words arguments, const std::filesystem::path& file);
    void PressKey(const std::string& direction, const std::string& name);
    void Until(const std::string& text, double seconds);

    Session& session;
    Hands hands;
    int depth = 0;
};

}  // namespace holeshot::playtest
