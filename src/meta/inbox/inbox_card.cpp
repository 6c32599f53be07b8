#include "meta/inbox/inbox_card.h"

#include "core/number_text.h"
#include "engine/base/log.h"

namespace holeshot {

InboxCard::InboxContent InboxCard::ContentOf(const InboxItem& message) {
    if (message.ContentVehicleID > 0) return InboxContent::Vehicle;
    if (message.ContentEngineID > 0) return InboxContent::Engine;
    if (message.ContentCash > 0) return message.ContentGold > 0 ? InboxContent::MultiCurrency : InboxContent::Cash;
    return message.ContentGold > 0 ? InboxContent::Gold : InboxContent::Misc;
}

void InboxCard::OnStart() {
    if (isGift && !CheckClaimed()) InitCard();
}

void InboxCard::InitCard() {
    inboxSlotOnt = inboxItem.Ont;
    inboxContent = ContentOf(inboxItem);
    if (inboxContent == InboxContent::Vehicle) return;
    title->SetText(inboxItem.Name);
    desc->SetText(inboxItem.InboxDesc);
    const auto show = [](int amount, Object& container, Object& icon, Label& label) {
        container.SetActive(amount > 0);
        icon.SetActive(amount > 0);
        label.SetText(ToStringWithSpaces(amount));
    };
    show(inboxItem.ContentCash, *container_cash, *icon_cash, *cashAmount);
    show(inboxItem.ContentGold, *container_gold, *icon_gold, *goldAmount);
}

bool InboxCard::CheckClaimed() {
    if (inboxItem.isClaimed) {
        Log("Inbox item already claimed.");
    } else if (CheckIfCodeUsed(inboxSlotOnt)) {
        Log("Inbox item has already been claimed, matches used code ONT");
    } else {
        return false;
    }
    GetObject().Destroy();
    return true;
}

bool InboxCard::CheckIfCodeUsed(const std::string& key) const {
    return std::ranges::count(persistent.GetPlayer().usedC, key) > 0;
}

void InboxCard::ClaimInboxCard() {
    // Until its claim is written, the message counts as used, and the card stays.
    if (claiming || CheckClaimed()) return;
    Claim();
}

Task<> InboxCard::Claim() {
    claiming = true;
    Deal deal("Claimed message " + inboxSlotOnt);
    Pay(deal);
    Task<bool> commit = persistent.ledger.Run(
        std::move(deal.Touches(persistent.inbox)
                      .Does([&inbox = persistent.inbox, &playerData = persistent.playerData, key = inboxSlotOnt] {
                          if (InboxSlot* slot = inbox.FindByKey(key)) slot->inboxData.isClaimed = true;
                          playerData.UseCode(key);
                      })));
    const bool claimed = co_await commit;
    claiming = false;
    if (claimed) {
        GetObject().Destroy();
    } else {
        onFailed();
    }
}

void InboxCard::Pay(Deal& deal) {
    switch (inboxContent) {
        case InboxContent::Cash: deal.Pays({.cash = inboxItem.ContentCash}); return Log("Claimed cash.");
        case InboxContent::Gold: deal.Pays({.gold = inboxItem.ContentGold}); return Log("Claimed gold.");
        case InboxContent::MultiCurrency:
            deal.Pays({.cash = inboxItem.ContentCash, .gold = inboxItem.ContentGold});
            return Log("Claimed multi.");
        case InboxContent::Vehicle:
            if (const VehicleObject* model = persistent.catalogues.vehicles.Find(inboxItem.ContentVehicleID)) {
                deal.GivesCar(persistent.stores, GetRandom(), *model, giftCarName, /*becomesCurrent=*/false);
            }
            return Log("Claimed vehicles.");
        case InboxContent::Misc:
        case InboxContent::Engine: return;
    }
}

}  // namespace holeshot
