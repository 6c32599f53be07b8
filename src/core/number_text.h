#pragma once

#include <cstdint>
#include <string>

namespace holeshot {

// A blank before every third character from the right. A sign or a decimal point counts as a character too.
std::string ToStringWithSpaces(int number);
std::string ToStringWithSpaces(int64_t number);
std::string ToStringWithSpaces(float number);
std::string ToStringWithSpaces(double number);

/// As in "-1,234,567".
std::string ToStringWithCommas(int64_t number);

}  // namespace holeshot
