/*
 * Lifts a crate along a curve while OnFrame keeps turning it towards small random angles.
 */
#include "meta/crates/crate_opening.h"

#include "engine/base/log.h"

namespace holeshot {

Task<> CrateOpening::OpenCrate() {
    constexpr float kRise = 2.5f;
    Log("Opening Crate");
    const Vec3 start = Crate->Position();
    while (timer < openTime) {
        timer += FrameTime();
        // The height is always measured from the starting point, so the steps do not add up
        // errors. The last step may evaluate the curve slightly past 1.
        Crate->SetPosition(Lerp(start, start + kUp * kRise, CrateLerp.Evaluate(timer / openTime)));
        co_await NextFrame();
    }
    Log("Opened Crate");
}

void CrateOpening::OnFrame() {
    const auto angle = [this] { return rattle.Range(-maxRotationAngle, maxRotationAngle); };
    Crate->SetRotation(Slerp(Crate->Rotation(), FromEuler({angle(), angle(), angle()}), FrameTime()));
}

}  // namespace holeshot
