#pragma once

#include <array>

#include "stores/items/part.h"

namespace holeshot {

struct RarityLook {
    TexturePtr gradient;
    TexturePtr triangle;
    TexturePtr starBackground;
    Color card;
};

/// How cards and buttons show each rarity.
struct ItemRaritySO {
    const RarityLook& operator[](Rarity rarity) const { return looks[static_cast<size_t>(rarity)]; }

    std::array<RarityLook, 6> looks;
};

}  // namespace holeshot
