#pragma once

#include "stores/achievements/achievement_object.h"
#include "stores/slot_store.h"

namespace holeshot {

struct AchievementSlot : UpdateHooks<AchievementSlot> {
    void Serialise(Archive& archive) { SAVED_FIELD(achievement); }
    bool IsFree() const { return achievement.Id < 1; }
    void UpdateSlot(const Achievement& record) {
        Update([&] { achievement = record; });
    }
    void RemoveObject() { UpdateSlot({}); }
    void RemoveAchievement() { RemoveObject(); }
    Achievement& Record() { return achievement; }

    Achievement achievement;
};

class AchievementInventory : public SlotStore<AchievementSlot> {
public:
    AchievementInventory(DataHandler& codec, const StoreFile& file, const AchievementDatabase& database)
        : SlotStore(codec, file), database(database) {}

    /// Stores it, unless it is already stored as unlocked.
    void AddRemoveItem(const Achievement& achievement);
    bool AlreadyUnlocked(int id);
    void UnlockAchievement(int achievementIndex, int dayUnlocked, int monthUnlocked, int yearUnlocked);
    /// Fills the first free slot, growing the list when there is none.
    AchievementSlot& AllocateSlot(const Achievement& achievement);

    /// Null when it is not stored.
    AchievementSlot* FindById(int id);
    /// 0 when it is not stored, as when it is in the first slot.
    int FindObjectSlotID(const Achievement& achievement) { return IndexOf(FindById(achievement.Id)); }
    /// Puts the record in place of the first with its id.
    AchievementSlot* FindObjectInInventory(const Achievement& achievement);

    const AchievementDatabase& database;

private:
    void Repair(AchievementSlot& slot) override;
    void AllocateNewSlots() override { Container.AllocateObjects(database); }
};

}  // namespace holeshot
