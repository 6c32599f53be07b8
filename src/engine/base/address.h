#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace holeshot {

/// A place on the network. Listening on port 0 lets the system pick a free one.
struct Address {
    /// Reads "HOST:PORT", where the host is a name or an IPv4 address.
    static std::optional<Address> Parse(std::string_view text);

    std::string ToString() const { return host + ":" + std::to_string(port); }
    bool operator==(const Address&) const = default;

    std::string host = "127.0.0.1";
    uint16_t port = 0;
};

inline const Address kDefaultLobbyAddress{.port = 7440};
inline const Address kDefaultMeetAddress{.port = 7441};

}  // namespace holeshot
