/*
 * Draws a carousel button from the fields that its screen has filled in, and passes a press back
 * to that screen. The drawing waits for OnStart, so the fields must be set before then. A later
 * change of amount goes through UpdateValues, which redraws the count.
 */
#include "garage/parts/part_button.h"

#include "core/number_text.h"
#include "engine/base/log.h"
#include "garage/parts/part_screen.h"

namespace holeshot {

void PartButton::OnPressed() { handler->SetSelection(*this); }

void PartButton::UpdateValues(int amount) {
    ownedAmount = amount;
    UpdateAmountText();
}

void PartButton::UpdateAmountText() {
    // A count of 0 or 1 shows no badge; 3 shows x3.
    ownedAmountText->GetObject().SetActive(ownedAmount > 1);
    ownedAmountText->SetText(fmt::format("x{}", ownedAmount));
}

void PartButton::SetRarityIcons() {
    const RarityLook& look = (*itemRaritySO)[rarity];
    itemRarity->sprite = look.starBackground;
    // Drawn at about its own size, where a read of its smaller copies would only cost more and show the same.
    if (look.starBackground) look.starBackground->filter = Texture::Filter::Smooth;
    textColor = look.card;
}

void PartButton::OnStart() {
    if (shunsStockItems && part->stockItem) DestroyButton();
    // Paint comes before the icon, so a Stock paint button, which has both, shows its colour.
    if (part && menu->itemType == ItemType::Paint) {
        ShowPaint(static_cast<const PaintObject&>(*part));
    } else if (icon) {
        itemIcon->sprite = icon;
    }
    nameText->SetText(itemName);
    if (priceText) priceText->SetText(ToStringWithCommas(priceCash));
    UpdateAmountText();
    SetRarityIcons();
}

void PartButton::ShowPaint(const PaintObject& paint) {
    const bool isRare = rarity >= Rarity::Legendary;
    itemIcon->sprite = isRare ? sprite_paintRare : sprite_paintBasic;
    // A copy for this button alone, as writing into paintMat would recolour whatever else uses it.
    itemIcon->material = std::make_shared<Material>(*paintMat);

    Material& material = *itemIcon->material;
    material.name = "mat_paintIcon (Instance)";
    material.SetTexture("_DiffuseTexture", itemIcon->sprite);
    material.SetTexture("_MaskTexture", isRare ? sprite_paintRareMask : sprite_paintBasicMask);
    SetCoat(material, paint, /*rimlight=*/0);
    material.SetColor("_Recoat", paint.recoatColor);
    material.SetFloat("_RecoatStrength", paint.recoatStrength);
}

}  // namespace holeshot
