/*
 * Turns numbers into text with their digits grouped, by blanks that Grouped inserts or by fmt's
 * comma grouping.
 */
#include "core/number_text.h"

#include <fmt/format.h>

namespace holeshot {
namespace {

std::string Grouped(std::string text) {
    // Runs from the right, so an insertion never shifts the places still to come: "1234567" gets
    // blanks at 4, then at 1.
    for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, " ");
    return text;
}

}  // namespace

std::string ToStringWithSpaces(int number) { return Grouped(fmt::to_string(number)); }

std::string ToStringWithSpaces(int64_t number) { return Grouped(fmt::to_string(number)); }

std::string ToStringWithSpaces(float number) { return Grouped(fmt::format("{:.7g}", number)); }

std::string ToStringWithSpaces(double number) { return Grouped(fmt::format("{:.15g}", number)); }

std::string ToStringWithCommas(int64_t number) { return fmt::format("{}", fmt::group_digits(number)); }

}  // namespace holeshot
