#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "livery/gradient.h"

namespace holeshot {

/// The colour picker. Its lightness is the value of hue, saturation and value: the top of its range is not white.
class HSLSlider : public Component {
public:
    /// Each from 0 to 1.
    Ref<Slider> hue, saturation, lightness, alpha;
    Ref<Label> hueValue, saturationValue, lightnessValue, alphaValue;
    Color outputColor = kWhite;
    Color alphaColor = kWhite;
    /// The swatch.
    Ref<Graphic> image;
    Ref<Gradient> hueGradient, saturationGradient, lightnessGradient;
    Ref<Graphic> hueHandle, saturationHandle, lightnessHandle, alphaHandle;
    Ref<Graphic> saturationSliderBg, lightnessSliderBg, alphaSliderBg;

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace holeshot
