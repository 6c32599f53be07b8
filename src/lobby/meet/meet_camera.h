#pragma once

#include "engine/base/color.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace holeshot {

/// Slides along the deck after the player's avatar.
class MeetCamera : public Component {
public:
    Ref<Object> target;
    /// How far it goes to either side of the middle.
    float reach = 0;
    /// Seconds in which it makes up two thirds of its lag.
    float smoothingTime = 0.3f;

private:
    void OnFrame() override {
        Vec3 position = GetObject().Position();
        const float wanted = target ? Clamp(target->Position().x, -reach, reach) : 0;
        position.x = Lerp(position.x, wanted, 1 - std::exp(-FrameTime() / smoothingTime));
        GetObject().SetPosition(position);
    }
};

class PlayerCameraFocus : public Component {};

/// Marks a place for whoever lays out a scene. The game does not draw it.
class WireSphere : public Component {
public:
    Color _color = kWhite;
    float _size = 0;
};

}  // namespace holeshot
