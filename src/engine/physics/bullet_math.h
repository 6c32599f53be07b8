#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/oriented_box.h"

// For this folder's own sources: game code never sees the physics library.

namespace holeshot {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quat FromBullet(const btQuaternion& turn) { return {turn.w(), turn.x(), turn.y(), turn.z()}; }

inline btTransform ToBullet(Vec3 position, Quat turn) {
    return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(position));
}

}  // namespace holeshot
