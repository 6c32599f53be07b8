#pragma once

#include "engine/audio/sound_emitter.h"
#include "world/traffic/traffic_car.h"

namespace holeshot {

/// Lets the player hear a traffic car's horn.
class TrafficCues : public Component {
public:
    Ref<TrafficCar> car;
    Ref<SoundEmitter> horn;

protected:
    void OnLateFrame() override;
};

}  // namespace holeshot
