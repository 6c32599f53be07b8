#pragma once

#include "lobby/meet/avatar.h"

namespace holeshot {

/// From the ground to just over an avatar's head.
inline constexpr float kAvatarHeight = 2;

/// Stands a figure and its shadow on `avatar`. The same `look` gives the same clothes in every game.
Avatar_AnimatioinControl& AddFigure(Object& avatar, uint32_t look);

/// Marks the player's own avatar on the floor.
void AddOwnerRing(Object& avatar);

}  // namespace holeshot
