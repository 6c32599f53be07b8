#pragma once

#include "engine/base/curve.h"
#include "engine/scene/object.h"

namespace holeshot {

/// Rattles a crate, and lifts it off its prize.
class CrateOpening : public Component {
public:
    /// It rises only once.
    Task<> OpenCrate();

    AnimationCurve CrateLerp{{0, 0}, {1, 1}};
    float openTime = 5;
    /// In degrees.
    float maxRotationAngle = 0.25f;
    float timer = 0;
    Ref<Object> Crate;

protected:
    void OnFrame() override;

private:
    /// Its own, so that the frame rate does not change the game's draws.
    Random rattle{1};
};

}  // namespace holeshot
