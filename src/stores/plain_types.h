#pragma once

#include "engine/scene/component.h"
#include "stores/inbox/inbox_inventory.h"

// Types that only carry fields, or do nothing.

namespace holeshot {

struct InboxObject {
    InboxItem CreateVehicle() const { return {}; }

    InboxItem data;
};

struct AchievementHandler : Component {
    void CheckAchievements() {}
};

}  // namespace holeshot
