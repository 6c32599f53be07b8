#pragma once

#include <variant>

#include "garage/parts/part_menus.h"

namespace holeshot {

struct PartGroup {
    struct Category {
        const char* caption;
        std::variant<PerformanceMenuType, CustomizationMenuType> menuType;
    };

    const char* caption;
    std::vector<Category> categories;
};

enum PartGroupIndex { kEngineGroup, kChassisGroup, kBodyKitGroup, kAccessoryGroup, kLightGroup, kWheelGroup };

/// How the shop and the player's own parts are shelved.
const std::vector<PartGroup>& PartGroups();

}  // namespace holeshot
