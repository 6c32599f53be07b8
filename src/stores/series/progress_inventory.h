#pragma once

#include "stores/series/event_series_object.h"
#include "stores/slot_store.h"

namespace holeshot {

struct ProgressSlot : UpdateHooks<ProgressSlot> {
    void Serialise(Archive& archive) { SAVED_FIELD(series); }
    bool IsFree() const { return series.Id < 1; }
    void UpdateSlot(const EventSeries& record) {
        Update([&] { series = record; });
    }
    void RemoveObject() { UpdateSlot({}); }

    EventSeries series;
};

/// How a slot reads in the log; nothing for none.
std::string Describe(const ProgressSlot* slot);

/// How far the player has come in each series that they have entered.
class ProgressInventory : public SlotStore<ProgressSlot> {
public:
    ProgressInventory(DataHandler& codec, const StoreFile& file, const ProgressDatabase& database)
        : SlotStore(codec, file), database(database) {}

    /// Registers the series, unless it is registered already.
    bool AddRemoveItem(const EventSeries& series);
    /// Fills the first free slot; null when there is none.
    ProgressSlot* AllocateSlot(const EventSeries& series);
    void RemoveSpecific(const EventSeries& series);

    ProgressSlot* FindObjectInInventory(int seriesId);
    Task<ProgressSlot*> FindObjectInInventoryAsync(EventSeries series);
    /// 0 when it is not registered, as when it is in the first slot.
    int FindObjectSlotID(const EventSeries& series) { return IndexOf(FindObjectInInventory(series.Id)); }

    const ProgressDatabase& database;

private:
    void Repair(ProgressSlot& slot) override;
};

}  // namespace holeshot
