/*
 * Puts a car's stats on screen. StatForecast hands each StatSlider the present value and the
 * change a preview would bring, while VehicleStatDisplays rewrites its labels every frame.
 */
#include "garage/cards/stat_displays.h"

#include "core/number_text.h"
#include "vehicle/vehicle_stat_math.h"

namespace holeshot {

void StatSlider::CalculateDisplaySliders() {
    const int result = currentValue + newValue;
    // For 300 and a change of 50 the bars are current 300, potential 350, loss 0. For a change of
    // -50 they are 250, 0 and 300, so the lost part is what the loss bar shows beyond the current
    // one.
    const bool gains = newValue > 0;
    powerSliderCurrent->SetValue(static_cast<float>(gains ? currentValue : result));
    powerSliderPotential->SetValue(static_cast<float>(gains ? result : 0));
    powerSliderLoss->SetValue(static_cast<float>(gains ? 0 : currentValue));
    for (Label* label : txt_value) label->SetText(result);
}

void StatForecast::Show() {
    constexpr int CarPerformance::*kStats[] = {&CarPerformance::boostedPower, &CarPerformance::grip,
                                               &CarPerformance::shiftSpeed, &CarPerformance::weight};
    if (!vehicleData->initFinished) return;
    // A preview changes the car's parts and leaves its stats alone.
    const CarPerformance& now = *vehicleData;
    CarPerformance then = now;
    // Recalculates a copy, which leaves the car's own stats as the base for the difference.
    then.CalculateStats(*vehicleData->vehicleObject, vehicleData->GetVehicle());
    for (size_t i = 0; i < sliders.size(); ++i) {
        sliders[i]->currentValue = now.*kStats[i];
        sliders[i]->newValue = then.*kStats[i] - now.*kStats[i];
        sliders[i]->CalculateDisplaySliders();
    }
    ratingText->SetText(then.rating);
    tierText->SetText(TierLetter(then.rating));
}

void VehicleStatDisplays::OnFrame() {
    txt_power->SetText(vehicleData->boostedPower);
    txt_grip->SetText(ToStringWithSpaces(vehicleData->grip));
    txt_shift->SetText(ToStringWithSpaces(vehicleData->shiftSpeed));
    txt_weight->SetText(ToStringWithSpaces(vehicleData->weight));
}

}  // namespace holeshot
