#pragma once

#include "world/road/parked_car_handler.h"
#include "world/traffic/dressed_traffic.h"

namespace holeshot {

/// One of the everyday vehicles on the highway: all that its templates are made from.
struct TrafficModel {
    std::string name;
    Traffic_Object look;
    /// Without colours for a model that never parks.
    ParkedCarObject parked;
    TexturePtr wheel;
    /// Enlarges the pictures, for what would not fit a car's frame. `length` and `look` are from before that.
    float scale = 1;
    float length = 0;
    /// The saturations and values that go with its random hue.
    std::vector<Vec2> tones;

    /// Counted from the slow lane. It has a template for each, so naming one twice makes it more common there.
    std::vector<int> lanes;
    bool changesLanes = false;
    /// Signals all the time, as a slow vehicle does with its hazard lights.
    bool blinkersOn = false;
    bool hasAirBrake = false;
    float speed = 20;
    float mass = 1000;
    float aggression = 70;
};

}  // namespace holeshot
