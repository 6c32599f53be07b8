#pragma once

#include "engine/physics/oriented_box.h"
#include "engine/scene/object.h"

namespace holeshot {

class RigidBody;

/// A volume that follows its object. It is part of the nearest body above it, and static scenery without one.
class Collider : public Component {
public:
    /// Null for scenery.
    RigidBody* AttachedBody() const;
    const OrientedBox& WorldBox() const { return Placed().box; }
    const Bounds& WorldBounds() const { return Placed().bounds; }

    /// A trigger stops nothing. It reports the bodies that enter and leave, to the components on both sides.
    bool isTrigger = false;
    /// Two surfaces rub with the product of theirs.
    float friction = 0.6f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RigidBody;

    struct Placement {
        uint64_t revision = UINT64_MAX;
        OrientedBox local;
        OrientedBox box;
        Bounds bounds;
    };

    virtual OrientedBox LocalBox() const = 0;
    OrientedBox BoxAt(const Pose& pose) const;
    const Placement& Placed() const;

    /// Filing looks at every collider after any move, so the place is worked out only after its own change.
    mutable Placement placement;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : size(size), center(center) {}

    Vec3 size;
    Vec3 center;

private:
    OrientedBox LocalBox() const override { return {center, size * 0.5f}; }
};

}  // namespace holeshot
