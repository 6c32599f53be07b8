#pragma once

#include "core/persistent_player.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace holeshot {

/// A tile that styles itself from its rarity and its price, once, at its first frame.
class ItemButton : public Component {
public:
    Ref<PersistentPlayer> playerData;
    const ItemRaritySO* itemRaritySO = nullptr;
    int priceCash = 0;
    /// In gold.
    int priceDiamonds = 0;
    Rarity rarity = Rarity::Common;
    bool isSelected = false;
    bool isLocked = false;
    bool isOwned = false;
    int ownedAmount = 0;
    TexturePtr itemSprite;

    Ref<Label> cashAmountText, diamondAmountText, ownedAmountText;
    Ref<Object> plusText, cashLabel, diamondLabel, itemOwned, itemLock;
    Ref<Image> background, itemImage, itemRarity;

    bool canAfford = true;

protected:
    void OnStart() override;
};

/// A tile with an item's name, class and stars.
class ItemDataButton : public Component {
public:
    enum class Rarity { Common, Uncommon, Rare, Epic, Legendary, Mythic };

    Rarity rarity = Rarity::Common;
    const ItemRaritySO* itemRaritySO = nullptr;
    Ref<Label> itemName, itemClass;
    Ref<Image> itemRarity, itemIcon;
    int starAmount = 3;
    TexturePtr normalStar, legendaryStar, superStar;
    std::vector<Ref<Image>> stars;

protected:
    void OnStart() override;
};

}  // namespace holeshot
