/*
 * Adds up how many of each crate on show the player's gold would buy, and puts the total on the
 * badge.
 */
#include "meta/crates/crate_button_notifs.h"

namespace holeshot {

void CrateButtonNotifs::GrabCrateItems() {
    ALL_CARDS = CONTENT_CONTAINER->GetAllInChildren<CrateHandler>();
    int count = 0;
    for (const CrateHandler* card : ALL_CARDS) {
        // Each crate is reckoned against all the gold: 500 gold with prices of 100 and 250 counts
        // 5 + 2 = 7. The price check also prevents a division by zero.
        if (card->goldPrice > 0) count = SaturatingAdd(count, persistent.GetPlayer().CurrencyGold / card->goldPrice);
    }
    ShowCount(count);
}

}  // namespace holeshot
