/*
 * Tests a ray or a turned box against another turned box with Bullet's collision routines, without
 * a Bullet world. Shapes and transforms are built afresh in each call, so calls share nothing.
 * CastBox asks Overlap first, and both casts report as distance the length of the travel times the
 * fraction covered.
 */
#include "engine/physics/intersections.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_math.h"

namespace holeshot {
namespace {

// Listens to the box detector, which reports contacts only for boxes that meet; where they touch
// does not matter here.
struct AnyContact final : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar) override { found = true; }

    bool found = false;
};

}  // namespace

bool Overlap(const OrientedBox& a, const OrientedBox& b) {
    const btBoxShape shapeA(ToBullet(a.halfExtents));
    const btBoxShape shapeB(ToBullet(b.halfExtents));
    btBoxBoxDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(a.center, a.rotation);
    input.m_transformB = ToBullet(b.center, b.rotation);
    AnyContact contact;
    btBoxBoxDetector(&shapeA, &shapeB).getClosestPoints(input, contact, nullptr);
    return contact.found;
}

std::optional<Impact> CastRay(Vec3 origin, Vec3 travel, const OrientedBox& target) {
    // Against the box's own faces: the general convex test rounds the edges, and a wheel would feel every road joint.
    const Quat toLocal = glm::conjugate(target.rotation);
    const Vec3 from = toLocal * (origin - target.center);
    const btVector3 reach = ToBullet(target.halfExtents);
    btScalar fraction = 1;
    btVector3 normal(0, 0, 0);
    // For a box of half height 1, a ray from 3 above its centre that travels 4 down gets the
    // fraction (3 - 1) / 4 = 0.5, so a distance of 2.
    if (!btRayAabb(ToBullet(from), ToBullet(from + toLocal * travel), -reach, reach, fraction, normal)) return {};
    // A start inside enters through no face, which leaves the normal zero.
    if (normal.isZero()) return {};

    Vec3 facing = target.rotation * FromBullet(normal);
    // The normal has to oppose the travel, whichever sign the test gave it.
    if (glm::dot(facing, travel) > 0) facing = -facing;
    return Impact{origin + travel * fraction, facing, glm::length(travel) * fraction};
}

std::optional<Impact> CastBox(const OrientedBox& box, Vec3 travel, const OrientedBox& target) {
    if (Overlap(box, target)) return {};
    const btBoxShape shape(ToBullet(box.halfExtents));
    const btBoxShape targetShape(ToBullet(target.halfExtents));
    btCollisionObject targetObject;
    // Measured from the start, so that it is as exact far down the road as at the origin.
    btCollisionWorld::ClosestConvexResultCallback result(btVector3(0, 0, 0), ToBullet(travel));
    // Both ends of the sweep have the same rotation, so the box slides without turning.
    btCollisionWorld::objectQuerySingle(&shape, ToBullet(Vec3(0), box.rotation), ToBullet(travel, box.rotation),
                                        &targetObject, &targetShape,
                                        ToBullet(target.center - box.center, target.rotation), result, 0);
    if (!result.hasHit()) return {};
    // The hit point goes back from the start's frame to the world; a normal needs no shift.
    return Impact{box.center + FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                  glm::length(travel) * result.m_closestHitFraction};
}

}  // namespace holeshot
