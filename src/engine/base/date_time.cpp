/*
 * Converts between seconds since 1970 and calendar fields or ISO text.
 */
#include "engine/base/date_time.h"

#include <ctime>
#include <fmt/chrono.h>

namespace holeshot {

DateTime ToLocalTime(int64_t time) {
    const std::tm parts = fmt::localtime(static_cast<std::time_t>(time));
    // std::tm counts years from 1900 and months from 0, so January 2030 arrives as 130 and 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string ToIsoUtc(int64_t time) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(static_cast<std::time_t>(time)));
}

std::optional<int64_t> ParseIsoUtc(const std::string& text) {
    std::tm parts{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts)) return std::nullopt;
    // timegm takes the parts as UTC, where mktime would apply the device's time zone.
    const int64_t time = timegm(&parts);
    // Writing it back catches the 30th of February, and anything left over.
    return ToIsoUtc(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace holeshot
