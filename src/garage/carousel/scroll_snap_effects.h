#pragma once

#include "engine/scene/object.h"

namespace holeshot {

/// Changes a carousel item's look by its displacement: 0 at the snap point, up to 1 either way.
class BaseScrollSnapEffect {
public:
    virtual ~BaseScrollSnapEffect() = default;
    virtual void OnItemUpdated(Object& item, float displacement) const = 0;

    static float GetEffectRatio(float displacement) { return (displacement >= 0 ? 1.0f : -1.0f) - displacement; }
    static float GetEffectRatioAbs(float displacement) { return 1 - std::abs(displacement); }

    /// How many items away from the snap point the effect dies out.
    float effectedDistanceBasedOnItemSize = 1;
};

class ScaleEffect : public BaseScrollSnapEffect {
public:
    void OnItemUpdated(Object& item, float displacement) const override;

    Vec2 selectedItemScale{1.25f};
    Vec2 unselectedItemScale{1};
};

class FadeEffect : public BaseScrollSnapEffect {
public:
    void OnItemUpdated(Object& item, float displacement) const override;

    float fadeAlpha = 0.45f;
};

}  // namespace holeshot
