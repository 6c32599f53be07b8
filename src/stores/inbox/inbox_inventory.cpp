/*
 * Keeps gift messages in slots, found again by their key `Ont`. Since an empty key marks a free
 * slot, a message added without one leaves its slot free.
 */
#include "stores/inbox/inbox_inventory.h"

#include "stores/catalogues.h"

namespace holeshot {

void InboxItem::Serialise(Archive& archive) {
    SAVED_FIELD(Name);
    SAVED_FIELD(InboxDesc);
    SAVED_FIELD(Ont);
    SAVED_FIELD(DateRecieved);
    SAVED_FIELD(DateExpiry);
    SAVED_FIELD(isClaimed);
    SAVED_FIELD(ContentCash);
    SAVED_FIELD(ContentGold);
    SAVED_FIELD(ContentEngineID);
    SAVED_FIELD(ContentVehicleID);
}

void InboxInventory::AddInboxItem(const InboxItem& message) {
    // Room is made first, because the free slot is used below without a null check.
    if (EmptySlotCount() == 0) IncreaseSlotCapacityTemporary();
    FirstFreeSlot()->UpdateSlot(message);
}

void InboxInventory::RemoveInboxItem(int slotId) {
    if (InboxSlot* slot = SlotAt(slotId)) slot->RemoveObject();
}

InboxSlot* InboxInventory::AllocateSlot(const InboxItem* message, int& slotID) {
    InboxSlot* slot = FirstFreeSlot();
    slotID = IndexOf(slot);
    if (slot && message) slot->UpdateSlot(*message);
    return slot;
}

InboxSlot* InboxInventory::FindByKey(const std::string& key) {
    return FindSlot([&](const InboxSlot& slot) { return slot.inboxData.Ont == key; });
}

InboxSlot* InboxInventory::FindObjectInInventory(const InboxItem& message) {
    InboxSlot* slot = FindByKey(message.Ont);
    // The whole record is replaced, so `isClaimed` takes the new message's value too.
    if (slot) slot->UpdateSlot(message);
    return slot;
}

// Drops a gift that the catalogue no longer reaches and keeps the message: with 40 engines, id 39
// stays and 40 becomes 0.
void InboxInventory::Repair(InboxSlot& slot) {
    InboxItem& message = slot.inboxData;
    if (message.ContentEngineID >= catalogues.engines.Count()) message.ContentEngineID = 0;
    if (message.ContentVehicleID >= catalogues.vehicles.Count()) message.ContentVehicleID = 0;
}

}  // namespace holeshot
