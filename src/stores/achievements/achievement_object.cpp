/*
 * Names the fields of a saved achievement for the archive and guards the renumbering of the
 * achievement catalogue.
 */
#include "stores/achievements/achievement_object.h"

#include "engine/base/log.h"

namespace holeshot {

void Achievement::Serialise(Archive& archive) {
    SAVED_FIELD(Id);
    SAVED_FIELD(unlocked);
    SAVED_FIELD(rewardClaimed);
    SAVED_FIELD(dayUnlocked);
    SAVED_FIELD(monthUnlocked);
    SAVED_FIELD(yearUnlocked);
    SAVED_FIELD(hourUnlocked);
    SAVED_FIELD(minuteUnlocked);
}

void AchievementDatabase::UpdateID() {
    for (int i = 0; i < Count(); ++i) {
        const int id = objects[i].data.Id;
        // Ids 0, 1, 3 stop at position 2, since 3 > 2, before the base renumbers.
        if (id > i) return LogError("Error at array index #{}. The item at this index # has an ID of #{}.", i, id);
    }
    Database::UpdateID();
}

}  // namespace holeshot
