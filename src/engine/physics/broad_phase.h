#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace holeshot {

/// The colliders sorted by where they start along x, the way every road and strip runs, so that a query looks only
/// at those that can reach its stretch. Filed afresh only after something has moved.
class BroadPhase {
public:
    /// Marks every filing stale: a pose changed, or a collider came or went.
    void Invalidate() { stale = true; }

    /// Those of `colliders` whose bounds may touch `bounds`, in their order there.
    std::vector<Collider*> Near(const std::vector<Collider*>& colliders, const Bounds& bounds);

private:
    struct Entry {
        float minX;
        uint32_t order;
    };

    void Refile(const std::vector<Collider*>& colliders);

    bool stale = true;
    /// Narrow colliders, by minX.
    std::vector<Entry> sorted;
    /// The longest of the narrow ones along x, so that a query knows how far back to start.
    float longest = 0;
    /// Those longer than a stretch is worth: a road or a ground, looked at by every query.
    std::vector<uint32_t> wide;
    /// Those a query looks at, kept from one query to the next: a frame on the highway asks a few hundred.
    std::vector<uint32_t> orders;
};

}  // namespace holeshot
