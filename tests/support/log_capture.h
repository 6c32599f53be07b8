#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace holeshot {

/// Collects the log for as long as it lives.
class LogCapture {
public:
    /// The number of lines that contain `text`.
    int Count(std::string_view text) const {
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> lines;

private:
    LogListener listener{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

}  // namespace holeshot
