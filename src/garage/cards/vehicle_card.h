#pragma once

#include "engine/ui/label.h"
#include "stores/cars/vehicle_object.h"
#include "stores/looks/item_rarity.h"

namespace holeshot {

/// The pictures of a car card, in the order of its enumerations.
struct VehicleDataSO {
    std::vector<TexturePtr> Stars, Tiers, CountryFlags;
    std::vector<std::string> EngineStages;
};

/// The badges of the first three bear the letters D, C and B.
enum class Tier { T1, T2, T3, A, R, S, X };

/// A car's collector's card.
class VehicleCard : public Component {
public:
    enum class StarAmount { Zero, One, Two, Three, Four, Five, Red, Green };
    /// Every region of a model has one, the last for a model from none.
    enum class Country { France, Germany, Italy, Japan, Poland, USA, UK, Sweden, Nowhere };
    enum class EngineStage { Stage1, Stage2, Stage3, Stage4, Stage5, Stage6 };

    /// A value outside its enumeration leaves its part of the card alone.
    void SetData();
    void ShowModel(const VehicleObject& model);

    VehicleDataSO VehicleData;
    const ItemRaritySO* Gradients = nullptr;
    /// Up to Legendary.
    Rarity rarity = Rarity::Common;
    StarAmount starAmount = StarAmount::Zero;
    Tier tiers = Tier::T1;
    Country country = Country::France;
    EngineStage engineStage = EngineStage::Stage1;
    Ref<Graphic> cardBackground;
    Ref<Image> border, starBackground, star, tier, flag, vehicle;
    Ref<Label> stage;

protected:
    void OnStart() override { SetData(); }
};

}  // namespace holeshot
