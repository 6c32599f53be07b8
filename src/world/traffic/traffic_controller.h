#pragma once

#include "engine/gfx/renderer.h"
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
    /// A car further than this from the centre is drawn by nothing, so that the renderer is not asked about the
    /// hundreds of parts of cars that the camera cannot see; it must reach well past the camera's view, where a car
    /// that leaves it has let go of what it was drawn from. Zero draws every car.
    float drawnReach = 0;

protected:
    void OnStart() override { SpawnCar(); }
    void OnFrame() override;
    void OnLateFrame() override;

private:
    struct Hidden {
        Ref<Object> car;
        /// What it drew with when it was hidden, to be switched on again as it comes back.
        std::vector<Ref<Renderer>> renderers;
    };
    std::vector<Hidden> hidden;
};

}  // namespace holeshot
