/*
 * Fills a card once, in OnStart, from values that must be set before it starts. The base card
 * picks the border by rarity, and the offer card runs the base first because ShowStat copies that
 * border's sprite into its rows. GradientText then colours label meshes with the ramps that
 * ShowStat hands out.
 */
#include "garage/cards/vehicle_offers.h"

#include "engine/scene/object.h"

namespace holeshot {

void GradientText::ModifyMesh(std::vector<Vertex>& vertices) {
    const auto [low, high] = std::ranges::minmax(vertices, {}, [](const Vertex& vertex) { return vertex.position.y; });
    for (Vertex& vertex : vertices) {
        const Color shade =
            Lerp(ramp.bottom, ramp.top, InverseLerp(low.position.y, high.position.y, vertex.position.y));
        // Multiplying keeps the label's own colour as a tint, so a white ramp leaves it as it was.
        vertex.color = (Color::From(vertex.color) * shade).ToPixel();
    }
}

void DL_DisplayVehicleInfo::OnStart() {
    constexpr const char* kTiers[] = {"T1", "T2", "T3", "A", "R", "S", "X"};
    // A tenth of the average, cut to a whole number: 800, 700, 600 and 530 add up to 2630 and show
    // as 65.
    const int generalisedStats = (power + weight + grip + aero) / 40;
    generalisedStatsText->SetText(generalisedStats);
    tierText->SetText(kTiers[static_cast<int>(vehicleTier)]);
    newOfferRect->SetActive(isNewOffer);
    if (vehicleRarity <= Rarity::Legendary) border->sprite = borders[static_cast<size_t>(vehicleRarity)];
    vehicleImage->sprite = vehicleTexture;
    // One missing side replaces both, so the ratio does not mix a given size with the texture's.
    if (iconWidth == 0 || iconHeight == 0) {
        iconWidth = static_cast<float>(vehicleTexture->Width());
        iconHeight = static_cast<float>(vehicleTexture->Height());
    }
    iconAspectRatio->aspectRatio = iconWidth / iconHeight;
}

void DL_NewVehicleOffer::OnStart() {
    constexpr const char* kDrivetrains[] = {"FWD", "RWD", "AWD"};
    DL_DisplayVehicleInfo::OnStart();
    const int values[] = {power, weight, grip, aero};
    for (size_t i = 0; i < rows.size(); ++i) ShowStat(rows[i], values[i]);
    drivetrainText->SetText(kDrivetrains[static_cast<int>(vehicleDrivetrain)]);
    background->sprite = backgroundSprite;
    for (int i = 0; i < starParent->ChildCount(); ++i) starParent->Child(i).SetActive(i < vehicleStars);
}

void DL_NewVehicleOffer::ShowStat(const StatRow& row, int value) const {
    row.dataGradientText->GetObject().Get<Label>()->SetText(value);
    row.blackText->SetText(value);
    row.slider->SetValue(static_cast<float>(value));
    // The figures are written by now. A rarity above Legendary has no entry in the arrays, so
    // sprite and ramps stay as they are.
    if (vehicleRarity > Rarity::Legendary) return;
    row.texture->sprite = border->sprite;
    row.gradientText->ramp = row.dataGradientText->ramp = textRamps[static_cast<size_t>(vehicleRarity)];
}

}  // namespace holeshot
