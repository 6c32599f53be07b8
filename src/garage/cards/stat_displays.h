#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {

/// A stat's bar, with a segment for what a change would add or take away.
class StatSlider : public Component {
public:
    void CalculateDisplaySliders();

    Ref<Slider> powerSliderCurrent, powerSliderPotential, powerSliderLoss;
    std::vector<Ref<Label>> txt_value;
    int currentValue = 0;
    /// The change.
    int newValue = 0;
};

/// Shows on four bars what the part that is previewed would do to the car.
class StatForecast : public Component {
public:
    void Show();

    Ref<VehicleData> vehicleData;
    /// Power, grip, shift time and weight.
    std::array<Ref<StatSlider>, 4> sliders;
    Ref<Label> ratingText, tierText;
};

/// Keeps labels up to date with a car's stats.
class VehicleStatDisplays : public Component {
public:
    Ref<VehicleData> vehicleData;
    Ref<Label> txt_power, txt_grip, txt_shift, txt_weight;

protected:
    void OnFrame() override;
};

}  // namespace holeshot
