#pragma once

#include "livery/ui_custom_livery_selection.h"

namespace holeshot {

/// Sells empty liveries, and saves what the selection screen changed.
class LiveryBuyHandler : public Component {
public:
    explicit LiveryBuyHandler(PersistentPlayer& persistent) : persistent(persistent) {}

    void BuyLivery();
    void SaveLiveries();

    PersistentPlayer& persistent;
    CustomLiveryInventory& inventory = persistent.customLiveryInventory;
    Ref<UI_CustomLiverySelection> LierySelection;
    /// In gold.
    int LiveryPrice = 700;
    Ref<Button> buyButton;
    Event<> onBought;

protected:
    void OnFrame() override { buyButton->interactable = persistent.GetPlayer().CanAfford({.gold = LiveryPrice}); }
};

}  // namespace holeshot
