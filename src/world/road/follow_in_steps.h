#pragma once

#include "engine/scene/object.h"

namespace holeshot {

/// Keeps something that repeats every `step` along x around its target, so that it seems to stand still and never end.
class FollowInSteps : public Component {
public:
    FollowInSteps(Object& target, float step) : target(target), step(step) {}

protected:
    void OnFrame() override {
        Vec3 position = GetObject().Position();
        const float x = std::round(target->Position().x / step) * step;
        if (std::exchange(position.x, x) != x) GetObject().SetPosition(position);
    }

private:
    Ref<Object> target;
    float step;
};

}  // namespace holeshot
