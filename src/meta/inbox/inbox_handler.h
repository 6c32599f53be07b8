#pragma once

#include "meta/inbox/inbox_card.h"

namespace holeshot {

/// How many cards could be claimed, of the store's messages and of `gifts`.
int CountWaitingMessages(PersistentPlayer& persistent, const std::vector<InboxItem>& gifts);

/// Lists the messages that wait to be claimed.
class InboxHandler : public Component {
public:
    explicit InboxHandler(InboxInventory& inbox) : inbox(inbox) {}

    /// Gift cards in the container stay as they are.
    void SpawnCards();

    /// Each gives its object an InboxCard.
    Template vehicleCard, currencyCard, multiCurrencyCard;
    Ref<Object> cardContainer;
    std::vector<Ref<Object>> spawnedCards;

protected:
    void OnStart() override { SpawnCards(); }

private:
    void SpawnCard(const InboxItem& message);

    InboxInventory& inbox;
};

}  // namespace holeshot
