#include "app/lobby_finder.h"

#include "engine/base/log.h"

namespace holeshot {
namespace {

constexpr std::string_view kScheme = "http://";

/// Where the game may run the service itself.
std::optional<Address> OwnAddress(std::string_view url) {
    if (url.empty()) return kDefaultLobbyAddress;
    const auto named = url.starts_with(kScheme) ? Address::Parse(url.substr(kScheme.size())) : std::nullopt;
    return named && named->port == 0 ? named : std::nullopt;
}

}  // namespace

std::string LobbyFinder::Locate() {
    const std::optional<Address> address = OwnAddress(url);
    if (!address) return url;

    const std::lock_guard lock(mutex);
    try {
        // Trying to listen is the test for another service: unlike asking first, it cannot race with a second copy.
        if (!own) own.emplace(*address);
        return own->Url();
    } catch (const std::runtime_error& taken) {
        Log("Lobby | Using the service that is there already ({}).", taken.what());
        return std::string(kScheme) + address->ToString();
    }
}

}  // namespace holeshot
