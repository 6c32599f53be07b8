#pragma once

#include "core/persistent_player.h"
#include "engine/scene/event.h"

namespace holeshot {

/// One message, with the button that claims its gift.
class InboxCard : public Component {
public:
    enum class InboxContent { Misc, Cash, Gold, MultiCurrency, Engine, Vehicle };

    /// A car comes before an engine, and an engine before money.
    static InboxContent ContentOf(const InboxItem& message);

    InboxCard(PersistentPlayer& persistent, std::string giftCarName)
        : persistent(persistent), giftCarName(std::move(giftCarName)) {}

    /// Shows `inboxItem`.
    void InitCard();
    /// Removes the card, and answers true, when its gift was claimed before.
    bool CheckClaimed();
    bool CheckIfCodeUsed(const std::string& key) const;
    void ClaimInboxCard();

    InboxItem inboxItem;
    std::string inboxSlotOnt;
    InboxContent inboxContent = InboxContent::Misc;
    /// Placed on the screen, instead of made from the store.
    bool isGift = false;
    /// The claim could not be written, so nothing was paid and the card stays.
    Event<> onFailed;
    /// A car's card has none of these.
    Ref<Object> container_cash, container_gold, icon_cash, icon_gold;
    Ref<Label> title, desc, cashAmount, goldAmount;

protected:
    void OnStart() override;

private:
    Task<> Claim();
    void Pay(Deal& deal);

    PersistentPlayer& persistent;
    std::string giftCarName;
    bool claiming = false;
};

}  // namespace holeshot
