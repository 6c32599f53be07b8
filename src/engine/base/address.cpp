#include "engine/base/address.h"

#include <charconv>

namespace holeshot {

std::optional<Address> Address::Parse(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == 0 || colon == text.npos) return std::nullopt;

    Address address{.host = std::string(text.substr(0, colon))};
    const char* const end = text.data() + text.size();
    // The port must fill the rest of the text and fit 16 bits, so "host:", "host:70000",
    // "host:80x" and "a:1:2" all give nothing.
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
    if (error != std::errc() || stop != end) return std::nullopt;
    return address;
}

}  // namespace holeshot
