#pragma once

#include "engine/ui/label.h"
#include "vehicle/physics/engine_phys_main.h"

namespace holeshot {

/// The tachometer, with the gear and the traction light.
class Gauge : public Component {
public:
    void RotateDial();

    Ref<EnginePhys_Main> enginePhys;
    Ref<Image> needle, blueGlowBackground, img_tractionLoss;
    Ref<Label> currentGear;
    /// Anticlockwise from straight up.
    float startingAngle = 100;
    float maxRotationAngle = -100;
    float blueGlowStartingAmt = 0;
    float blueGlowEndingAmt = 1;

    float rpmDividedByMaxRpm = 0;
    float angle = 0;

protected:
    void OnStart() override { needle->GetWidget().rotation = startingAngle; }
    void OnFrame() override;
};

}  // namespace holeshot
