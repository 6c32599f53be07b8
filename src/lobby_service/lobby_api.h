#pragma once

#include <string>
#include <string_view>

#include "lobby_service/lobby_rules.h"

namespace holeshot {

inline constexpr size_t kMaxRequestBytes = 16 * 1024;

struct ApiRequest {
    std::string method;
    std::string path;
    std::string token;
    std::string body;
    /// Where it came from; the limits for each address go by it.
    std::string address;
};

struct ApiAnswer {
    int status = 0;
    std::string body;
};

/// Carries out one of the requests in docs/lobby.md. Whatever is wrong with it gives a 4xx answer with a reason.
ApiAnswer Answer(LobbyRules& rules, const ApiRequest& request);

}  // namespace holeshot
