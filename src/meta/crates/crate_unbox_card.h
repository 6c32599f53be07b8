/*
 * Presents a crate's prize on a card. There is a method for each type of prize, which takes the
 * rarity from the item and passes it with a name and a category to the shared Show. That fills the
 * widgets and opens the view, and the crate's handler hides the view again if the purchase could
 * not be saved.
 */
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/view.h"
#include "stores/catalogues.h"

namespace holeshot {

/// Shows what came out of a crate.
class CrateUnboxCard : public Component {
public:
    explicit CrateUnboxCard(const ItemRaritySO& itemRarity) : itemRarity(itemRarity) {}

    // A car is announced as "New Vehicle" and not by its own name, unlike the parts.
    void ShowVehicleReward(TexturePtr sprite, const VehicleObject& car) {
        Show(sprite, car.rarity, "New Vehicle", "Vehicle");
    }
    void ShowEngineReward(TexturePtr sprite, const EngineObject& part) {
        Show(sprite, part.rarity, part.partName, "Engine");
    }
    void ShowInductionReward(TexturePtr sprite, const InductionObject& part) {
        Show(sprite, part.rarity, part.partName, "Induction");
    }
    void ShowBoltOnReward(TexturePtr sprite, const BoltOnObject& part) {
        Show(sprite, part.rarity, part.partName, "Bolt On");
    }

    Ref<View> view;
    Ref<Image> rarityBackgroundSmall, rewardImage, rewardImageSmall, backgroundGlowOne;
    Ref<Label> itemName, itemCategory;
    Rarity rarity = Rarity::Common;
    // The glow colours, one for each rarity but Contraband.
    Color CommonColor = Color::From({120, 125, 129, 255});
    Color UnCommonColor = Color::From({30, 96, 32, 255});
    Color RareColor = Color::From({48, 69, 120, 255});
    Color EpicColor = Color::From({111, 36, 123, 255});
    Color LegendColor = Color::From({178, 136, 53, 255});

private:
    void Show(const TexturePtr& sprite, Rarity prizeRarity, const std::string& name, const char* category);

    // Held by reference, so it must outlive the card.
    const ItemRaritySO& itemRarity;
};

}  // namespace holeshot
