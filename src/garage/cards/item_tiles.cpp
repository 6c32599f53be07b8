/*
 * Styles two kinds of item tile in OnStart, from fields that must be filled in before it runs.
 * ItemButton shows price, ownership, rarity and whether the player can pay; ItemDataButton shows
 * stars and rarity.
 */
#include "garage/cards/item_tiles.h"

#include "core/number_text.h"
#include "engine/base/log.h"

namespace holeshot {

void ItemButton::OnStart() {
    itemImage->sprite = itemSprite;
    background->color = kWhite.WithAlpha(0.125f);
    if (auto* iconAspectRatioFitter = itemImage->GetObject().Get<AspectRatioFitter>()) {
        iconAspectRatioFitter->aspectRatio = itemSprite->AspectRatio();
    }
    itemOwned->SetActive(isOwned);
    ownedAmountText->GetObject().SetActive(isOwned);
    ownedAmountText->SetText(fmt::format("x{}", ownedAmount));

    cashLabel->SetActive(priceCash > 0);
    cashAmountText->SetText(ToStringWithCommas(priceCash));
    diamondLabel->SetActive(priceDiamonds > 0);
    diamondAmountText->SetText(ToStringWithCommas(priceDiamonds));
    plusText->SetActive(priceCash > 0 && priceDiamonds > 0);

    // A higher rarity has no look read for it and keeps the sprites already set.
    if (rarity <= Rarity::Legendary) {
        itemRarity->sprite = (*itemRaritySO)[rarity].triangle;
        background->sprite = (*itemRaritySO)[rarity].gradient;
    }
    itemRarity->GetObject().SetActive(isSelected);
    itemLock->SetActive(isLocked);

    canAfford = playerData->GetPlayer().CanAfford({.cash = priceCash, .gold = priceDiamonds});
    // Greying comes last because it overrides the background colour set above.
    if (canAfford) return;
    constexpr Color kGreyed{0.25f, 0.25f, 0.25f, 1};
    itemRarity->color = itemImage->color = kGreyed;
    background->color = kGreyed.WithAlpha(0.25f);
}

void ItemDataButton::OnStart() {
    // From five stars on, the whole row is lit with the super star. With 3 of 5, three are
    // legendary and two are normal and faint.
    const bool isSuper = starAmount > 4;
    for (int i = 0; i < std::ssize(stars); ++i) {
        const bool isLit = isSuper || i < starAmount;
        stars[i]->sprite = isSuper ? superStar : isLit ? legendaryStar : normalStar;
        stars[i]->color = kWhite.WithAlpha(isLit ? 1 : 0.1f);
    }
    // Rarity here is the class's own enumeration, cast by number, so both must number their shared
    // values alike.
    if (rarity != Rarity::Mythic) itemRarity->sprite = (*itemRaritySO)[static_cast<holeshot::Rarity>(rarity)].gradient;
    if (rarity == Rarity::Uncommon || rarity == Rarity::Rare) itemName->color = itemClass->color = kWhite;
}

}  // namespace holeshot
