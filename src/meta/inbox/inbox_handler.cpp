#include "meta/inbox/inbox_handler.h"

#include "engine/base/log.h"

namespace holeshot {

using InboxContent = InboxCard::InboxContent;

int CountWaitingMessages(PersistentPlayer& persistent, const std::vector<InboxItem>& gifts) {
    const auto waits = [&](const InboxItem& message) {
        const InboxContent content = InboxCard::ContentOf(message);
        return !message.Ont.empty() && !message.isClaimed && content != InboxContent::Misc &&
               content != InboxContent::Engine && std::ranges::count(persistent.GetPlayer().usedC, message.Ont) == 0;
    };
    return static_cast<int>(std::ranges::count_if(gifts, waits) +
                            std::ranges::count_if(persistent.inbox.GetSlots(), waits, &InboxSlot::inboxData));
}

void InboxHandler::SpawnCards() {
    for (Object* card : std::exchange(spawnedCards, {})) {
        if (card) card->DestroyNow();
    }
    for (const InboxSlot& slot : inbox.GetSlots()) {
        if (!slot.IsFree()) SpawnCard(slot.inboxData);
    }
}

void InboxHandler::SpawnCard(const InboxItem& message) {
    if (message.isClaimed) return Log("Found valid inbox item, but it was claimed.");
    Log("Found valid unclaimed inbox item.");
    const InboxContent content = InboxCard::ContentOf(message);
    if (content == InboxContent::Engine) return Log("Engine inbox card NOT implemented yet");
    if (content == InboxContent::Misc) return;

    const Template& moneyCard = content == InboxContent::MultiCurrency ? multiCurrencyCard : currencyCard;
    Object& object = cardContainer->Instantiate(content == InboxContent::Vehicle ? vehicleCard : moneyCard);
    InboxCard& card = *object.Get<InboxCard>();
    card.inboxItem = message;
    card.InitCard();
    spawnedCards.emplace_back(object);
}

}  // namespace holeshot
