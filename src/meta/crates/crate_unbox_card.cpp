/*
 * Fills in the unbox card and opens it.
 */
#include "meta/crates/crate_unbox_card.h"

namespace holeshot {

void CrateUnboxCard::Show(const TexturePtr& sprite, Rarity prizeRarity, const std::string& name, const char* category) {
    rarity = prizeRarity;
    if (rarity != Rarity::Contraband) {
        // Indexed by the rarity's number, so the order must follow the Rarity enum. Contraband has
        // no colour here and leaves the background and glow as they were.
        const Color glows[] = {CommonColor, UnCommonColor, RareColor, EpicColor, LegendColor};
        rarityBackgroundSmall->sprite = itemRarity[rarity].gradient;
        backgroundGlowOne->color = glows[static_cast<int>(rarity)];
    }
    itemName->SetText(name);
    itemCategory->SetText(category);
    rewardImage->sprite = rewardImageSmall->sprite = sprite;
    view->Show();
}

}  // namespace holeshot
