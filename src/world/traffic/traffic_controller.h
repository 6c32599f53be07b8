#pragma once

#include "engine/scene/object.h"

namespace holeshot {

/// No other car is so near that one put down at `spot` would land on it.
bool HasRoomForCar(const Engine& engine, Vec3 spot);

/// Keeps the road around its centre filled with traffic.
class TrafficController : public Component {
public:
    /// One try at a random spot, which fails where there is no road or no room.
    void SpawnCar();

    /// Each has a TrafficCar.
    std::vector<Template> trafficTemplates;
    std::vector<Ref<Object>> trafficActive;
    int carLimit = 50;
    /// Without one, the world's origin.
    Ref<Object> centre;
    /// To either side of the centre.
    int roadLength = 400;
    /// Nothing is put down this close to the centre, where the player would see it drop in.
    float clearing = 0;
    /// The z of each.
    std::vector<float> lanes;

protected:
    void OnStart() override { SpawnCar(); }
    void OnFrame() override;
};

}  // namespace holeshot
