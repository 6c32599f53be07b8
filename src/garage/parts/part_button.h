#pragma once

#include "engine/ui/label.h"
#include "garage/parts/part_menus.h"
#include "stores/looks/item_rarity.h"

namespace holeshot {

class PartScreen;

/// One part in the carousel of any of the four part screens.
class PartButton : public Component {
public:
    void OnPressed();
    void UpdateValues(int amount);
    void UpdateAmountText();
    void SetRarityIcons();
    void DestroyButton() { GetObject().Destroy(); }
    void Select() {}
    void Deselect() {}

    // Set by the template.
    Ref<Image> itemIcon, itemRarity;
    Ref<Label> nameText, ownedAmountText;
    /// Optional.
    Ref<Label> priceText;
    const ItemRaritySO* itemRaritySO = nullptr;
    MaterialPtr paintMat;
    TexturePtr sprite_paintBasic, sprite_paintBasicMask, sprite_paintRare, sprite_paintRareMask;

    // Set by the screen.
    Ref<PartScreen> handler;
    const PartMenu* menu = nullptr;
    /// The definition; most Stock and Delete buttons have none.
    const PartInfo* part = nullptr;
    /// What fitting it writes into the record.
    int Id = 0;
    /// A Stock or a Delete button.
    bool isStock = false;
    /// Takes itself off the list if its part is one of a model's own.
    bool shunsStockItems = false;
    int priceCash = 0;
    Rarity rarity = Rarity::Common;
    std::string itemName;
    int ownedAmount = 0;
    TexturePtr icon;
    Color textColor = kWhite;

protected:
    void OnStart() override;

private:
    void ShowPaint(const PaintObject& paint);
};

using VehicleCustomizeButtonEquip = PartButton;
using VehicleCustomizeButtonShop = PartButton;
using VehiclePerformanceButtonEquip = PartButton;
using VehiclePerformanceButtonShop = PartButton;

}  // namespace holeshot
