/*
 * Keeps the player's achievements in slots, at most one unlocked record for each id added through
 * AddRemoveItem. Unlocking builds a dated record, checks it against the stored ones and puts it in
 * a free slot. The list grows by one when it is full.
 */
#include "stores/achievements/achievement_inventory.h"

#include "engine/base/log.h"

namespace holeshot {

// Nothing is removed here. Only a record that is already unlocked turns the new one away; a locked
// one with the same id does not.
void AchievementInventory::AddRemoveItem(const Achievement& achievement) {
    if (AlreadyUnlocked(achievement.Id)) return Log("This achievement was already unlocked");
    AllocateSlot(achievement);
}

bool AchievementInventory::AlreadyUnlocked(int id) {
    return FindSlot(
        [id](const AchievementSlot& slot) { return slot.achievement.Id == id && slot.achievement.unlocked; });
}

void AchievementInventory::UnlockAchievement(int achievementIndex, int dayUnlocked, int monthUnlocked,
                                             int yearUnlocked) {
    AddRemoveItem({.Id = achievementIndex,
                   .unlocked = true,
                   .dayUnlocked = dayUnlocked,
                   .monthUnlocked = monthUnlocked,
                   .yearUnlocked = yearUnlocked});
}

AchievementSlot& AchievementInventory::AllocateSlot(const Achievement& achievement) {
    if (EmptySlots() > 0) {
        Log("Found available slot.");
    } else {
        Log("No available slots, increasing capacity.");
        IncreaseSlotCapacity(1);
        Log("Capacity increased, adding achievement.");
    }
    // Dereferenced without a check: there was a free slot already, or the list has just grown by
    // one.
    AchievementSlot& slot = *FirstFreeSlot();
    slot.UpdateSlot(achievement);
    return slot;
}

AchievementSlot* AchievementInventory::FindById(int id) {
    return FindSlot([id](const AchievementSlot& slot) { return slot.achievement.Id == id; });
}

AchievementSlot* AchievementInventory::FindObjectInInventory(const Achievement& achievement) {
    AchievementSlot* slot = FindById(achievement.Id);
    if (slot) slot->UpdateSlot(achievement);
    return slot;
}

void AchievementInventory::Repair(AchievementSlot& slot) {
    // Empties a slot whose id lies beyond the database. With a count of 10, id 9 stays and id 10
    // is cleared.
    if (slot.achievement.Id >= database.Count()) slot.RemoveObject();
}

}  // namespace holeshot
