#pragma once

#include "engine/ui/control.h"
#include "engine/ui/layout.h"
#include "garage/cards/vehicle_card.h"

namespace holeshot {

struct ColorRamp {
    Color top = kWhite, bottom = kWhite;
};

/// Shades the label on its object from top to bottom.
class GradientText : public MeshEffect {
public:
    void ModifyMesh(std::vector<Vertex>& vertices) override;

    ColorRamp ramp;
};

/// A car's picture, tier and overall figure, shown at its first frame.
class DL_DisplayVehicleInfo : public Component {
public:
    enum class Drivetrain { FWD, RWD, AWD };

    Rarity vehicleRarity = Rarity::Common;
    Tier vehicleTier = Tier::T1;
    Drivetrain vehicleDrivetrain = Drivetrain::FWD;
    bool isNewOffer = false;
    TexturePtr vehicleTexture;
    int power = 0, weight = 0, grip = 0, aero = 0;
    /// Taken from the texture when either is 0.
    float iconWidth = 0, iconHeight = 0;
    /// By rarity, up to Legendary.
    std::array<TexturePtr, 5> borders;
    std::array<ColorRamp, 5> textRamps;

    Ref<Object> newOfferRect;
    Ref<Image> border, vehicleImage;
    Ref<Label> tierText, generalisedStatsText;
    Ref<AspectRatioFitter> iconAspectRatio;

protected:
    void OnStart() override;
};

/// The same, with stars and a row for each stat.
class DL_NewVehicleOffer : public DL_DisplayVehicleInfo {
public:
    struct StatRow {
        Ref<Image> texture;
        Ref<Slider> slider;
        /// Each on a label's object.
        Ref<GradientText> gradientText, dataGradientText;
        Ref<Label> blackText;
    };

    TexturePtr backgroundSprite;
    int vehicleStars = 0;
    Ref<Image> background;
    Ref<Object> starParent;
    Ref<Label> drivetrainText;
    /// Power, weight, grip and aero.
    std::array<StatRow, 4> rows;

protected:
    void OnStart() override;

private:
    void ShowStat(const StatRow& row, int value) const;
};

}  // namespace holeshot
