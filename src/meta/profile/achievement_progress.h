#pragma once

#include "stores/stores.h"

namespace holeshot {

/// How far the player has come; 0 for a kind that nothing measures.
int64_t MeasureProgress(AchievementType type, Stores& stores);
bool IsReached(const AchievementProgress& goal, Stores& stores);
/// The stored record, once its reward was claimed; otherwise null.
const Achievement* FindClaim(const AchievementObject& achievement, Stores& stores);
int CountClaimableAchievements(Stores& stores);

}  // namespace holeshot
