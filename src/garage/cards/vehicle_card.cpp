/*
 * Dresses a car's card. SetData turns the fields into pictures and text, and ShowModel derives
 * those fields from a model before calling it.
 */
#include "garage/cards/vehicle_card.h"

#include <fmt/format.h>

#include "vehicle/vehicle_stat_math.h"

namespace holeshot {
namespace {

void ShowEntry(Image& image, const std::vector<TexturePtr>& pictures, auto value) {
    if (const TexturePtr* picture = FindAt(pictures, static_cast<int>(value))) image.sprite = *picture;
}

VehicleCard::Country CountryOf(VehicleRegion region) {
    switch (region) {
        case VehicleRegion::USA: return VehicleCard::Country::USA;
        case VehicleRegion::Germany: return VehicleCard::Country::Germany;
        case VehicleRegion::Japan: return VehicleCard::Country::Japan;
        case VehicleRegion::Italy: return VehicleCard::Country::Italy;
        case VehicleRegion::UK: return VehicleCard::Country::UK;
        case VehicleRegion::France: return VehicleCard::Country::France;
        case VehicleRegion::Sweden: return VehicleCard::Country::Sweden;
        case VehicleRegion::None: break;
    }
    return VehicleCard::Country::Nowhere;
}

}  // namespace

void VehicleCard::SetData() {
    if (rarity <= Rarity::Legendary) {
        const RarityLook& look = (*Gradients)[rarity];
        border->sprite = look.gradient;
        starBackground->sprite = look.starBackground;
        cardBackground->color = look.card.WithAlpha(1);
    }
    ShowEntry(*star, VehicleData.Stars, starAmount);
    ShowEntry(*tier, VehicleData.Tiers, tiers);
    ShowEntry(*flag, VehicleData.CountryFlags, country);
    if (engineStage >= EngineStage::Stage1 && engineStage <= EngineStage::Stage6) {
        stage->SetText(fmt::format("Stage {}", static_cast<int>(engineStage) + 1));
    }
}

void VehicleCard::ShowModel(const VehicleObject& model) {
    constexpr std::string_view kBadges = "DCBARSX";
    // Capped so that SetData finds a look for it; the stars below use the uncapped rarity.
    rarity = std::min(model.rarity, Rarity::Legendary);
    starAmount = static_cast<StarAmount>(static_cast<int>(model.rarity) + 1);
    // A letter's position is its tier: B is at 2, which is T3. A letter that is not found is
    // capped to 7, one past X.
    tiers = static_cast<Tier>(std::min(kBadges.find(TierLetter(StockRating(model))), kBadges.size()));
    country = CountryOf(model.vehicleRegion);
    // Stages count from 1 in the model, so 1 becomes Stage1, while 0 becomes -1, which SetData
    // skips.
    engineStage = static_cast<EngineStage>(model.stage - 1);
    vehicle->sprite = model.icon;
    // Cleared first, because SetData leaves a part alone when its value has no entry, and the
    // previous model's picture would stay.
    tier->sprite = flag->sprite = nullptr;
    stage->SetText("");
    SetData();
}

}  // namespace holeshot
