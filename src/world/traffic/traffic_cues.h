#pragma once

#include "engine/audio/sound_emitter.h"
#include "world/traffic/traffic_car.h"

namespace holeshot {

/// Lets the player see and hear what a traffic car is up to, and has it finish one lane change before the next.
class TrafficCues : public Component {
public:
    Ref<TrafficCar> car;
    Ref<SoundEmitter> horn;
    bool changesLanes = false;

protected:
    void OnLateFrame() override;

private:
    float rearLight = 0;
};

}  // namespace holeshot
