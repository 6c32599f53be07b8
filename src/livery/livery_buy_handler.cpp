#include "livery/livery_buy_handler.h"

namespace holeshot {

void LiveryBuyHandler::BuyLivery() {
    if (!persistent.GetPlayer().TryPay({.gold = LiveryPrice})) return;
    LierySelection->BuyCustomLivery();
    persistent.playerData.Save();
    inventory.Save();
    LierySelection->BuildButtons();
    onBought();
}

void LiveryBuyHandler::SaveLiveries() {
    inventory.Save();
    persistent.warehouse.Save();
    persistent.playerData.Save();
}

}  // namespace holeshot
