#pragma once

#include "stores/items/item_kind.h"
#include "stores/slot_store.h"

namespace holeshot {

template <class Definition>
struct ItemSlot : UpdateHooks<ItemSlot<Definition>> {
    static constexpr ItemKind kKind = KindOf<Definition>();

    void Serialise(Archive& archive);
    bool IsFree() const { return item.Id < 1; }
    void UpdateSlot(Item<Definition> record, int count);
    /// Taking the last one, or more than there are, frees the slot.
    void AddAmount(int value);
    void RemoveObject() { UpdateSlot({}, 0); }
    Item<Definition>& Record() { return item; }

    Item<Definition> item;
    int amount = 0;
};

/// The spare items of one kind that the player holds.
template <class Definition>
class ItemStore : public SlotStore<ItemSlot<Definition>> {
public:
    using Slot = ItemSlot<Definition>;
    using Record = Item<Definition>;

    ItemStore(DataHandler& codec, const StoreFile& file, const Database<Definition>& database);

    /// Adds a positive amount and removes any other. Removing what is not held changes nothing.
    bool AddRemoveItem(Record record, int amount);
    int AmountOf(Record record) const;

    Slot* FindObjectInInventory(Record record);
    /// 0 when it is not held, as when it is in the first slot.
    int FindObjectSlotID(Record record) { return this->IndexOf(FindObjectInInventory(record)); }
    /// Fills the first free slot; null when there is none.
    Slot* AllocateSlot(Record record, int amount);

    Task<bool> ClearData() override;

    const Database<Definition>& database;

private:
    void Repair(Slot& slot) override;
    void AllocateNewSlots() override { this->Container.AllocateObjects(database); }
};

class WindowTintInventory : public ItemStore<WindowTintObject> {
public:
    using ItemStore::ItemStore;

    void AddItemTest() { AddRemoveItem(database[3].data, 1); }
    void RemoveItemTest() { AddRemoveItem(database[3].data, -1); }
};

/// One for each car model.
class KitInventory : public ItemStore<KitObject> {
public:
    using ItemStore::ItemStore;

    /// From the digits in the store's name.
    static std::string FileNameFor(std::string_view name);
};

using TireDesignInventory = ItemStore<TireDesignObject>;
using SpoilerInventory = ItemStore<SpoilerObject>;
using RimInventory = ItemStore<RimObject>;
using InductionInventory = ItemStore<InductionObject>;
using EngineInventory = ItemStore<EngineObject>;
using BoltOnInventory = ItemStore<BoltOnObject>;
using PaintInventory = ItemStore<PaintObject>;
using NeonInventory = ItemStore<NeonObject>;
using LiveryInventory = ItemStore<LiveryObject>;
using FlameInventory = ItemStore<FlameObject>;
using ExhaustTipInventory = ItemStore<ExhaustTipObject>;
using AccessoryInventory = ItemStore<AccessoryObject>;
using CrateInventory = ItemStore<CrateObject>;

}  // namespace holeshot
