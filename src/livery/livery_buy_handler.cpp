#include "livery/livery_buy_handler.h"

namespace holeshot {

void LiveryBuyHandler::BuyLivery() {
    if (!persistent.ledger.CanPay({.gold = LiveryPrice})) return;
    persistent.ledger.Run(std::move(Deal("Bought a custom livery slot")
                                        .Costs({.gold = LiveryPrice})
                                        .Touches(inventory)
                                        .Does([selection = LierySelection] { selection->BuyCustomLivery(); })));
    LierySelection->BuildButtons();
    onBought();
}

void LiveryBuyHandler::SaveLiveries() {
    persistent.ledger.Run(std::move(Deal("Saved the liveries").Touches(inventory).Touches(persistent.warehouse)));
}

}  // namespace holeshot
