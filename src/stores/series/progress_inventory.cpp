/*
 * Keeps one slot for each series entered, found by the series' ID. Registering looks for the ID
 * first, then takes a free slot, and makes the list longer when there is none.
 */
#include "stores/series/progress_inventory.h"

#include "engine/base/log.h"

namespace holeshot {

// The order here is the file's order, so moving a line changes the format.
void EventSeries::Serialise(Archive& archive) {
    SAVED_FIELD(Id);
    SAVED_FIELD(seriesStage);
    SAVED_FIELD(completed);
    SAVED_FIELD(rewardClaimed);
    SAVED_FIELD(timeCompleted);
}

std::string Describe(const ProgressSlot* slot) {
    return slot ? fmt::format("(series {}, stage {})", slot->series.Id, slot->series.seriesStage) : "";
}

bool ProgressInventory::AddRemoveItem(const EventSeries& series) {
    const ProgressSlot* registered = FindObjectInInventory(series.Id);
    Log("ProgressInventory: AddRemoveItem() found slot {}", Describe(registered));
    // A series already registered keeps its stage; the record passed in is dropped.
    if (registered) return true;
    if (EmptySlots() == 0) {
        Log("ProgressInventory: Incrementing slot capacity");
        // One more slot is enough for AllocateSlot below to find a free one.
        IncreaseSlotCapacity(1);
    }
    AllocateSlot(series);
    return true;
}

ProgressSlot* ProgressInventory::AllocateSlot(const EventSeries& series) {
    ProgressSlot* slot = FirstFreeSlot();
    if (!slot) return nullptr;
    slot->UpdateSlot(series);
    Log("ProgressInventory: Allocated slot {} for series ID {}", IndexOf(slot), series.Id);
    return slot;
}

void ProgressInventory::RemoveSpecific(const EventSeries& series) {
    if (ProgressSlot* slot = FindObjectInInventory(series.Id)) slot->RemoveObject();
}

ProgressSlot* ProgressInventory::FindObjectInInventory(int seriesId) {
    return FindSlot([seriesId](const ProgressSlot& slot) { return slot.series.Id == seriesId; });
}

// Takes the record by value, so the coroutine has its own copy.
Task<ProgressSlot*> ProgressInventory::FindObjectInInventoryAsync(EventSeries series) {
    ProgressSlot* slot = FindObjectInInventory(series.Id);
    if (slot) Log("Found event item in inventory, slot: {}", IndexOf(slot));
    co_return slot;
}

void ProgressInventory::Repair(ProgressSlot& slot) {
    if (!database.Find(slot.series.Id)) slot.RemoveObject();
    if (!FindAt(database[slot.series.Id].events, slot.series.seriesStage)) slot.series.seriesStage = 0;
}

}  // namespace holeshot
