#pragma once

#include "engine/scene/object.h"

namespace holeshot {

namespace deck {
/// Cars park end to end in a row of bays. One bay's middle is at x = 0.
inline constexpr float kBayLength = 5.2f;
inline constexpr float kBayZ = 5;
/// The open floor before the bays, in x and z.
inline const Rect kAisle{{-15, -1.6f}, {15, 3.6f}};
}  // namespace deck

/// The roof of a car park above the harbour, for a camera near (x, 3, -12).
void BuildDeck(Object& parent);

}  // namespace holeshot
