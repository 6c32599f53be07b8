#include "engine/physics/broad_phase.h"

#include <algorithm>

namespace holeshot {
namespace {

/// Longer than a few cars: past it a collider would make every query start far back.
constexpr float kWideX = 40;

}  // namespace

void BroadPhase::Refile(const std::vector<Collider*>& colliders) {
    stale = false;
    sorted.clear();
    wide.clear();
    longest = 0;
    for (uint32_t order = 0; order < colliders.size(); ++order) {
        const Bounds& bounds = colliders[order]->WorldBounds();
        const float length = bounds.max.x - bounds.min.x;
        if (!(length <= kWideX)) {
            wide.push_back(order);
            continue;
        }
        sorted.push_back({bounds.min.x, order});
        longest = std::max(longest, length);
    }
    std::ranges::sort(sorted, {}, &Entry::minX);
}

std::vector<Collider*> BroadPhase::Near(const std::vector<Collider*>& colliders, const Bounds& bounds) {
    if (stale) Refile(colliders);
    orders.assign(wide.begin(), wide.end());
    const auto first = std::ranges::lower_bound(sorted, bounds.min.x - longest, {}, &Entry::minX);
    const auto last = std::ranges::upper_bound(sorted, bounds.max.x, {}, &Entry::minX);
    for (auto entry = first; entry < last; ++entry) orders.push_back(entry->order);
    // The order in which they were switched on, so that ties and lists come out as a run that repeats.
    std::ranges::sort(orders);
    std::vector<Collider*> found;
    found.reserve(orders.size());
    for (const uint32_t order : orders) {
        Collider* collider = colliders[order];
        if (collider->WorldBounds().Touches(bounds)) found.push_back(collider);
    }
    return found;
}

}  // namespace holeshot
