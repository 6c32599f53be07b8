#pragma once

#include "stores/inbox/inbox_inventory.h"

// Types that only carry fields.

namespace holeshot {

struct InboxObject {
    InboxItem CreateVehicle() const { return {}; }

    InboxItem data;
};

}  // namespace holeshot
