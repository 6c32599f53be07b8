#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/base/lobby.h"

namespace holeshot {

/// A message that is not what it should be. The reason never quotes the message.
struct MalformedMessage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JoinRequest {
    std::string code;
    DataMap playerData;
};

/// New values for a player or a lobby.
struct DataUpdate {
    DataMap data;
};

/// The body of a refusal.
struct Reason {
    std::string error;
};

/// Both take Lobby, NewLobby, SignIn and the three messages above.
template <class Message>
std::string ToJson(const Message& message);

/// Throws MalformedMessage. Fields that it does not know are passed over.
template <class Message>
Message FromJson(std::string_view text);

}  // namespace holeshot
