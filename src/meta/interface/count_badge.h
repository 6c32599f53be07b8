#pragma once

#include <array>

#include "engine/ui/label.h"

namespace holeshot {

/// A red number on a button's corner, which is hidden while nothing waits.
class CountBadge : public UiComponent {
public:
    void ShowCount(int count);

    Ref<Image> redIcon;
    Ref<Label> amount;
    /// For one, two and three characters.
    std::array<TexturePtr, 3> redIcons;
    int notifCount = 0;
};

}  // namespace holeshot
