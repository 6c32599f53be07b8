#pragma once

#include <algorithm>

#include "persistence/store.h"

namespace holeshot {

template <class Slot>
struct Inventory {
    void Serialise(Archive& archive) { SAVED_FIELD(Slots); }
    void Clear() {
        for (Slot& slot : Slots) slot.RemoveObject();
    }
    /// Every cell a new slot.
    void AllocateEmptyObjects() { std::ranges::fill(Slots, Slot{}); }
    /// Every cell a new slot that holds the record of the catalogue's none item.
    template <class Catalogue>
    void AllocateObjects(const Catalogue& database) {
        Slot none;
        if (database.Count() > 0) none.Record() = database.objects[0].data;
        std::ranges::fill(Slots, none);
    }

    std::vector<Slot> Slots;
};

/// A store whose file is a list of slots, which grows and never shrinks.
/// Growing and loading move the slots, so keep a slot's index and not its address.
template <class Slot>
class SlotStore : public StoreOf<Inventory<Slot>> {
public:
    using InventorySlot = Slot;
    using StoreOf<Inventory<Slot>>::StoreOf;

    std::vector<Slot>& GetSlots() { return this->Container.Slots; }
    const std::vector<Slot>& GetSlots() const { return this->Container.Slots; }
    int SlotCount() const { return static_cast<int>(GetSlots().size()); }
    /// Null for an index outside the list.
    Slot* SlotAt(int index) { return index >= 0 && index < SlotCount() ? &GetSlots()[index] : nullptr; }

    int EmptySlots() const { return static_cast<int>(std::ranges::count_if(GetSlots(), &Slot::IsFree)); }
    int EmptySlotCount() const { return EmptySlots(); }

    /// The new slots come at the end.
    void IncreaseSlotCapacity(int amount) {
        const size_t length = GetSlots().size() + std::max(amount, 0);
        std::vector<Slot> old = std::exchange(GetSlots(), std::vector<Slot>(length));
        AllocateNewSlots();
        std::ranges::move(old, GetSlots().begin());
    }
    void IncreaseSlotCapacityTemporary() { IncreaseSlotCapacity(1); }
    void IncreaseSlotCapacityForLoading(int newCapacity, std::vector<Slot> NewGetSlots) {
        GetSlots() = std::move(NewGetSlots);
        IncreaseSlotCapacity(newCapacity - SlotCount());
    }

protected:
    Slot* FindSlot(const auto& matches) {
        const auto found = std::ranges::find_if(GetSlots(), matches);
        return found == GetSlots().end() ? nullptr : &*found;
    }
    Slot* FirstFreeSlot() { return FindSlot(&Slot::IsFree); }
    /// 0 for none, as for the first.
    int IndexOf(const Slot* slot) const { return slot ? static_cast<int>(slot - GetSlots().data()) : 0; }

    /// Mends a slot from a file, whose values may lie outside the catalogues.
    virtual void Repair(Slot&) {}
    /// Fills every cell of a list that has just been made longer, before the old slots go back.
    virtual void AllocateNewSlots() { this->Container.AllocateEmptyObjects(); }

private:
    void Adopt(Inventory<Slot> loaded) override {
        GetSlots() = std::move(loaded.Slots);
        for (Slot& slot : GetSlots()) Repair(slot);
    }
};

}  // namespace holeshot
