#pragma once

#include "engine/online/network_object.h"
#include "lobby/meet/joystick_script.h"

namespace holeshot {

/// Walks the player's own avatar by the keys and the joystick.
class PlayerMovementControls : public NetworkBehaviour {
public:
    std::string_view TypeName() const override { return "PlayerMovementControls"; }

    Ref<JoystickScript> joystickScript;
    Vec2 joystickVector{0};
    bool isWalking = false, isWalkingFlag = false, walkingUp = false, movingLeft = false;
    float movespeedV = 4;
    float movespeedH = 2.5f;

private:
    void OnEnable() override;
    void OnFrame() override;
};

/// Keeps the player's own avatar on the open part of the deck.
class WalkingArea : public NetworkBehaviour {
public:
    std::string_view TypeName() const override { return "WalkingArea"; }

    /// In world x and z.
    Rect area;

private:
    void OnFrame() override;
};

}  // namespace holeshot
