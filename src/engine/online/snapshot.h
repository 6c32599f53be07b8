#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace holeshot {

/// Given by the server, and never given twice while it runs.
using ClientId = uint32_t;

inline constexpr int kMaxAvatars = 16;

struct AvatarPose {
    ClientId owner = 0;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// The only packet. The server's lists every avatar and a client's lists its own, so the next one makes up for any
/// that is lost, and coming and going need no messages.
struct Snapshot {
    /// The client that it is for, or from.
    ClientId client = 0;
    std::vector<AvatarPose> avatars;
};

std::string Encode(const Snapshot& snapshot);
/// Nothing for a malformed packet, or one with a pose that no avatar can have.
std::optional<Snapshot> DecodeSnapshot(std::string_view packet);

}  // namespace holeshot
