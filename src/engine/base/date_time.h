#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace holeshot {

// Times are seconds since 1970, UTC.

inline constexpr int kSecondsPerMinute = 60, kSecondsPerHour = 3600, kSecondsPerDay = 86400;

struct DateTime {
    int year, month, day, hour, minute, second;
};

/// In the device's time zone.
DateTime ToLocalTime(int64_t time);
/// As "2030-01-31T12:00:00Z", whatever the device's language.
std::string ToIsoUtc(int64_t time);
/// Nothing unless the whole text is in the form that ToIsoUtc writes.
std::optional<int64_t> ParseIsoUtc(const std::string& text);

}  // namespace holeshot
