/*
 * Buys a slot as one ledger deal, price and slot together, and reports by event how the write
 * ended; saving is a deal without a price, whose result is not awaited.
 */
#include "livery/livery_buy_handler.h"

namespace holeshot {

Task<> LiveryBuyHandler::BuyLivery() {
    // Too little gold ends here, with neither event raised.
    if (!persistent.ledger.CanPay({.gold = LiveryPrice})) co_return;
    Task<bool> commit =
        persistent.ledger.Run(std::move(Deal("Bought a custom livery slot")
                                            .Costs({.gold = LiveryPrice})
                                            .Touches(inventory)
                                            .Does([selection = LierySelection] { selection->BuyCustomLivery(); })));
    // Comes before the wait, so the buttons are rebuilt without waiting for the write.
    LierySelection->BuildButtons();
    const bool bought = co_await commit;
    if (bought) co_return onBought();
    // The slot and the gold are back as they were.
    LierySelection->BuildButtons();
    onFailed();
}

void LiveryBuyHandler::SaveLiveries() {
    persistent.ledger.Run(std::move(Deal("Saved the liveries").Touches(inventory).Touches(persistent.warehouse)));
}

}  // namespace holeshot
