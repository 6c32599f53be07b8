#pragma once

#include "stores/slot_store.h"

namespace holeshot {

/// A message with a gift. The order of the fields is the order in the file.
struct InboxItem {
    void Serialise(Archive& archive);

    std::string Name;
    std::string InboxDesc;
    /// The message's key; empty in a free slot.
    std::string Ont;
    std::string DateRecieved;
    std::string DateExpiry;
    bool isClaimed = false;
    int ContentCash = 0;
    int ContentGold = 0;
    int ContentEngineID = 0;
    int ContentVehicleID = 0;
};

struct InboxSlot : UpdateHooks<InboxSlot> {
    void Serialise(Archive& archive) { SAVED_FIELD(inboxData); }
    bool IsFree() const { return inboxData.Ont.empty(); }
    void UpdateSlot(InboxItem message) {
        Update([&] { inboxData = std::move(message); });
    }
    void RemoveObject() { UpdateSlot({}); }
    void RemoveInboxItem() { RemoveObject(); }

    InboxItem inboxData;
};

struct Catalogues;

class InboxInventory : public SlotStore<InboxSlot> {
public:
    InboxInventory(DataHandler& codec, const StoreFile& file, const Catalogues& catalogues)
        : SlotStore(codec, file), catalogues(catalogues) {}

    void AddInboxItem(const InboxItem& message);
    void RemoveInboxItem(int slotId);

    /// Finds the first free slot and, given a message, fills it. Null, with `slotID` 0, when none is free.
    InboxSlot* AllocateSlot(const InboxItem* message, int& slotID);
    /// Null when no message has that key.
    InboxSlot* FindByKey(const std::string& key);
    /// 0 when no message has that key, as when the first has.
    int FindObjectSlotID(const std::string& key) { return IndexOf(FindByKey(key)); }
    /// Puts the message in place of the first with its key.
    InboxSlot* FindObjectInInventory(const InboxItem& message);

private:
    void Repair(InboxSlot& slot) override;

    const Catalogues& catalogues;
};

}  // namespace holeshot
