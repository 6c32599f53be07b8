/*
 * Reads the four sliders each frame, recolours the tracks, handles and swatch to match, and
 * publishes the chosen colour. The hue's own track depends on no slider, so it is filled once at
 * the start.
 */
#include "livery/hsl_slider.h"

namespace holeshot {

void HSLSlider::OnStart() {
    // Between the primaries and the secondaries, a hue is a straight blend.
    constexpr float kSextants = 6;
    // The end is included: seven keys, the last at time 1.
    for (float i = 0; i <= kSextants; ++i) {
        hueGradient->keys.push_back({Color::FromHsv(i / kSextants, 1, 1), i / kSextants});
    }
}

void HSLSlider::OnFrame() {
    const float h = hue->Value(), s = saturation->Value(), l = lightness->Value(), a = alpha->Value();
    const Color pure = Color::FromHsv(h, 1, 1);
    saturationGradient->keys = {{kWhite, 0}, {pure, 1}};
    lightnessGradient->keys = {{kBlack, 0}, {pure, 1}};
    for (Graphic* graphic : {saturationSliderBg, lightnessSliderBg, alphaSliderBg, hueHandle}) graphic->color = pure;

    image->color = outputColor = Color::FromHsv(h, s, l, a);
    // Built from the pure hue, so saturation and lightness do not show here.
    alphaHandle->color = alphaColor = pure.WithAlpha(a);
    saturationHandle->color = Color::FromHsv(h, s, 1);
    lightnessHandle->color = Color::FromHsv(h, 1, l);

    for (const auto& [label, value] :
         {std::pair{hueValue, h}, {saturationValue, s}, {lightnessValue, l}, {alphaValue, a}}) {
        // A slider at 0.5 gives 127.5, which rounds to 128.
        label->SetText(RoundHalfEven(value * 255));
    }
}

}  // namespace holeshot
