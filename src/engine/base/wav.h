#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace holeshot {

/// Every sound of the game has one channel of 16 bits at this rate.
inline constexpr int kSampleRate = 44100;

std::string EncodeWav(const std::vector<int16_t>& samples);
/// Reads what EncodeWav wrote, and no other layout.
std::optional<std::vector<int16_t>> DecodeWav(std::string_view bytes);

}  // namespace holeshot
