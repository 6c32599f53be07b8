#pragma once

#include "livery/ui_custom_livery_selection.h"

namespace holeshot {

/// Sells empty liveries, and saves what the selection screen changed.
class LiveryBuyHandler : public Component {
public:
    explicit LiveryBuyHandler(PersistentPlayer& persistent) : persistent(persistent) {}

    /// Says whether the slot was written once it was, or could not be.
    Task<> BuyLivery();
    void SaveLiveries();

    PersistentPlayer& persistent;
    CustomLiveryInventory& inventory = persistent.customLiveryInventory;
    Ref<UI_CustomLiverySelection> LierySelection;
    /// In gold.
    int LiveryPrice = 700;
    Ref<Button> buyButton;
    Event<> onBought;
    /// The purchase could not be written, so nothing was paid.
    Event<> onFailed;

protected:
    void OnFrame() override { buyButton->interactable = persistent.GetPlayer().CanAfford({.gold = LiveryPrice}); }
};

}  // namespace holeshot
