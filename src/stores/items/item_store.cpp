/*
 * Holds counted items of one kind, with the kind's keys, logging and clearing taken from its
 * ItemKind at compile time. AddRemoveItem is the main way in: it looks for the id, then either
 * changes the count in the slot found or fills a free one. Both paths end in UpdateSlot, so that
 * changes to a slot pass through its update hooks.
 */
#include "stores/items/item_store.h"

#include <charconv>

#include "engine/base/log.h"

namespace holeshot {

using Logs = ItemKind::Logs;

template <class Definition>
void ItemSlot<Definition>::Serialise(Archive& archive) {
    // The keys differ by kind: a crate's count is stored under "cratesOpened", a rim's under
    // "amount".
    archive(kKind.recordKey, item);
    archive(kKind.amountKey, amount);
}

template <class Definition>
void ItemSlot<Definition>::UpdateSlot(Item<Definition> record, int count) {
    this->Update([&] {
        item = record;
        amount = count;
    });
}

template <class Definition>
void ItemSlot<Definition>::AddAmount(int value) {
    const int total = SaturatingAdd(amount, value);
    // Of 3 held, -2 leaves 1, while -3 gives a total of 0 and frees the slot. With one held, a
    // value that is not positive frees it.
    if (value > 0 || (amount > 1 && total > 0)) return UpdateSlot(item, total);
    if (kKind.logs >= Logs::Removals) Log("Removed object.");
    RemoveObject();
}

template <class Definition>
ItemStore<Definition>::ItemStore(DataHandler& codec, const StoreFile& file, const Database<Definition>& database)
    : SlotStore<Slot>(codec, file), database(database) {}

template <class Definition>
bool ItemStore<Definition>::AddRemoveItem(Record record, int amount) {
    if (Slot* held = FindObjectInInventory(record)) {
        held->AddAmount(amount);
    } else if (amount > 0) {
        const bool logs = Slot::kKind.logs >= Logs::Additions;
        if (logs) Log("Item not found in inventory, adding");
        // The store grows before AllocateSlot runs, because that returns null when full and its
        // result is not looked at here.
        if (this->EmptySlots() == 0) {
            if (logs) Log("Not enough slots, increasing slot amount...");
            this->IncreaseSlotCapacity(1);
        }
        AllocateSlot(record, amount);
    }
    // True even when nothing was held to remove, so the result does not tell whether anything
    // changed.
    return true;
}

template <class Definition>
int ItemStore<Definition>::AmountOf(Record record) const {
    for (const Slot& slot : this->GetSlots()) {
        // Stops at the first match: slots with 2 and 3 of the same id give 2, not 5.
        if (slot.item.Id == record.Id) return slot.amount;
    }
    return 0;
}

template <class Definition>
ItemSlot<Definition>* ItemStore<Definition>::FindObjectInInventory(Record record) {
    return this->FindSlot([&](const Slot& slot) { return slot.item.Id == record.Id; });
}

template <class Definition>
ItemSlot<Definition>* ItemStore<Definition>::AllocateSlot(Record record, int amount) {
    Slot* slot = this->FirstFreeSlot();
    if (!slot) return nullptr;
    if (Slot::kKind.logs >= Logs::Allocations) Log("Found available slot.");
    // A count of 0 still occupies the slot, since IsFree looks only at the id.
    slot->UpdateSlot(record, std::max(amount, 0));
    return slot;
}

template <class Definition>
Task<bool> ItemStore<Definition>::ClearData() {
    this->Empty();
    // A MemoryOnly kind, such as rims, reports success without writing, so its file stays as it
    // was until a later save.
    if (Slot::kKind.clearing == ItemKind::Clearing::MemoryOnly) co_return true;
    co_return co_await this->Save();
}

template <class Definition>
void ItemStore<Definition>::Repair(Slot& slot) {
    // Find accepts id 0, so free slots pass. With 10 entries, id 10 or a negative id clears the
    // slot, count included.
    if (!database.Find(slot.item.Id) || slot.amount < 0) slot.RemoveObject();
}

std::string KitInventory::FileNameFor(std::string_view name) {
    std::string digits;
    std::ranges::copy_if(name, std::back_inserter(digits), [](char letter) { return letter >= '0' && letter <= '9'; });
    int32_t number = 0;
    // "Car 12" gives 12 and "batch84.json". With no digits, or a number too large for 32 bits,
    // from_chars leaves `number` at 0 and the name is "batch0.json". Names with the same digits
    // share a file.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The product wraps at 32 bits, and existing files are named by the wrapped number.
    return fmt::format("batch{}.json", static_cast<int32_t>(static_cast<uint32_t>(number) * 7));
}

// The template bodies live in this source file, so a new kind needs its pair of lines here to
// link, and a row in KindOf to compile.
template struct ItemSlot<WindowTintObject>;
template class ItemStore<WindowTintObject>;
template struct ItemSlot<TireDesignObject>;
template class ItemStore<TireDesignObject>;
template struct ItemSlot<SpoilerObject>;
template class ItemStore<SpoilerObject>;
template struct ItemSlot<RimObject>;
template class ItemStore<RimObject>;
template struct ItemSlot<InductionObject>;
template class ItemStore<InductionObject>;
template struct ItemSlot<EngineObject>;
template class ItemStore<EngineObject>;
template struct ItemSlot<BoltOnObject>;
template class ItemStore<BoltOnObject>;
template struct ItemSlot<PaintObject>;
template class ItemStore<PaintObject>;
template struct ItemSlot<NeonObject>;
template class ItemStore<NeonObject>;
template struct ItemSlot<LiveryObject>;
template class ItemStore<LiveryObject>;
template struct ItemSlot<KitObject>;
template class ItemStore<KitObject>;
template struct ItemSlot<FlameObject>;
template class ItemStore<FlameObject>;
template struct ItemSlot<ExhaustTipObject>;
template class ItemStore<ExhaustTipObject>;
template struct ItemSlot<AccessoryObject>;
template class ItemStore<AccessoryObject>;
template struct ItemSlot<CrateObject>;
template class ItemStore<CrateObject>;

}  // namespace holeshot
