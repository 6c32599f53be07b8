/*
 * Files each enabled collider with the physics and works out its world box, which is kept until
 * the object's pose or the local box changes.
 */
#include "engine/physics/collider.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace holeshot {

RigidBody* Collider::AttachedBody() const { return RigidBody::Above(GetObject()); }

void Collider::OnEnable() {
    GetObject().MarkCarriesCollider();
    GetEngine().GetPhysics().Add(*this);
}

void Collider::OnDisable() { GetEngine().GetPhysics().Remove(*this); }

OrientedBox Collider::BoxAt(const Pose& pose) const {
    const OrientedBox local = LocalBox();
    // A negative scale mirrors the object, but half extents must not turn negative: 0.5 scaled by
    // -2 gives 1.
    return {pose.Apply(local.center), glm::abs(local.halfExtents * pose.scale), pose.rotation};
}

const Collider::Placement& Collider::Placed() const {
    const uint64_t revision = GetObject().PoseRevision();
    // Compared too, because a BoxCollider's size and center can change without a new pose
    // revision.
    const OrientedBox local = LocalBox();
    if (revision != placement.revision || local != placement.local) {
        const OrientedBox box = BoxAt(GetObject().WorldPose());
        placement = {revision, local, box, box.GetBounds()};
    }
    return placement;
}

}  // namespace holeshot
