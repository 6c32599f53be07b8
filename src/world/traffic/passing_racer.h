#pragma once

#include "vehicle/preset_cars.h"
#include "world/traffic/road_user.h"

namespace holeshot {

/// A preset racer out for a run: it takes whichever lane is clear for longest, and slows down when boxed in.
class PassingRacer : public Component {
public:
    Ref<VehicleDataRacer> racer;
    Ref<RoadUser> steering;
    /// In order, from either side.
    std::vector<float> lanes;
    int lane = 0;
    float topSpeed = 40;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    std::optional<Hit> CarAhead(float z, float from) const;
    void ChooseLane(float room);
};

}  // namespace holeshot
