#include "engine/online/snapshot.h"

#include <bit>

namespace holeshot {
namespace {

// A packet is 32-bit words, low byte first: the mark, the client, then for each avatar its owner and seven floats.
constexpr uint32_t kMark = 0x01'4d'53'48;
constexpr size_t kWordBytes = 4;
constexpr size_t kHeaderBytes = 2 * kWordBytes;
constexpr size_t kAvatarBytes = 8 * kWordBytes;

/// A position can be finite and still overflow once it is smoothed or projected.
constexpr float kWorldRadius = 100'000;
constexpr float kRotationTolerance = 0.01f;

void ForEachNumber(auto& avatar, auto visit) {
    for (int axis = 0; axis < 3; ++axis) visit(avatar.position[axis]);
    for (int part = 0; part < 4; ++part) visit(avatar.rotation[part]);
}

void Put(std::string& packet, uint32_t word) {
    for (size_t i = 0; i < kWordBytes; ++i) packet += static_cast<char>(word >> 8 * i);
}

uint32_t Take(std::string_view& packet) {
    uint32_t word = 0;
    for (size_t i = 0; i < kWordBytes; ++i) word |= uint32_t{static_cast<unsigned char>(packet[i])} << 8 * i;
    packet.remove_prefix(kWordBytes);
    return word;
}

/// Written so that what is not a number fails too.
bool IsPossible(const AvatarPose& avatar) {
    return glm::length(avatar.position) <= kWorldRadius &&
           std::abs(glm::length(avatar.rotation) - 1) <= kRotationTolerance;
}

}  // namespace

std::string Encode(const Snapshot& snapshot) {
    std::string packet;
    Put(packet, kMark);
    Put(packet, snapshot.client);
    for (const AvatarPose& avatar : snapshot.avatars) {
        Put(packet, avatar.owner);
        ForEachNumber(avatar, [&](float number) { Put(packet, std::bit_cast<uint32_t>(number)); });
    }
    return packet;
}

std::optional<Snapshot> DecodeSnapshot(std::string_view packet) {
    if (packet.size() < kHeaderBytes || packet.size() > kHeaderBytes + kMaxAvatars * kAvatarBytes ||
        (packet.size() - kHeaderBytes) % kAvatarBytes != 0 || Take(packet) != kMark) {
        return std::nullopt;
    }
    Snapshot snapshot{.client = Take(packet)};
    while (!packet.empty()) {
        AvatarPose avatar{.owner = Take(packet)};
        ForEachNumber(avatar, [&](float& number) { number = std::bit_cast<float>(Take(packet)); });
        if (!IsPossible(avatar)) return std::nullopt;
        snapshot.avatars.push_back(avatar);
    }
    return snapshot;
}

}  // namespace holeshot
