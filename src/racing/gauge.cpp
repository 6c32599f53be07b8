/*
 * Redraws the dial each frame from the engine's revs; with the default angles, half revs point the
 * needle straight up and half fill the glow.
 */
#include "racing/gauge.h"

namespace holeshot {

void Gauge::RotateDial() {
    rpmDividedByMaxRpm = RevFraction(enginePhys->currentRPM, enginePhys->maxRPM);
    angle = Lerp(startingAngle, maxRotationAngle, rpmDividedByMaxRpm);
    needle->GetWidget().rotation = angle;
    blueGlowBackground->fillAmount = Lerp(blueGlowStartingAmt, blueGlowEndingAmt, rpmDividedByMaxRpm);
}

void Gauge::OnFrame() {
    constexpr float kNoticeableLoss = 0.2f;
    RotateDial();
    // Gears count from 0, so gear 0 reads as 1.
    currentGear->SetText(enginePhys->currentGear + 1);
    img_tractionLoss->GetObject().SetActive(enginePhys->tractionLoss >= kNoticeableLoss && !enginePhys->isChangingGear);
}

}  // namespace holeshot
