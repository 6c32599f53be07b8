#pragma once

#include "engine/physics/rigid_body.h"

namespace holeshot {

/// Rides beside the player, and draws back to show more of the road ahead as the speed rises.
class CruiseCamera : public Component {
public:
    Ref<RigidBody> player;
    /// From the middle of the road, level with the player.
    Vec3 slowOffset{0}, fastOffset{0};
    float fastSpeed = 50;
    /// The share of a lane change that it goes along with.
    float laneShare = 0;

protected:
    void OnLateFrame() override {
        constexpr float kResponse = 1.2f;
        pace = Lerp(pace, InverseLerp(0, fastSpeed, player->Speed()), kResponse * FrameTime());
        const Vec3 car = player->GetObject().DrawnPose().position;
        GetObject().SetPosition(Vec3(car.x, 0, car.z * laneShare) + Lerp(slowOffset, fastOffset, pace));
    }

private:
    float pace = 0;
};

}  // namespace holeshot
