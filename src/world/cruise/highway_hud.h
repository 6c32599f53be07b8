#pragma once

#include "engine/ui/label.h"
#include "vehicle/physics/engine_phys_main.h"

namespace holeshot {

class UI_HighwaySpeedo : public Component {
public:
    Ref<EnginePhys_Main> enginePhys;
    Ref<Label> txt_speed;

protected:
    void OnFrame() override { txt_speed->SetText(Truncate(enginePhys->currentSpeedMPH)); }
};

/// The road from above, much further than the camera sees, with a blip for each car. Its object is the map's widget.
class TrafficRadar : public Component {
public:
    /// Has the lanes.
    Ref<EnginePhys_Main> player;
    /// Cars beyond their number are left out.
    std::vector<Ref<Box>> blips;
    Ref<Label> laneLabel;
    std::vector<std::string> laneNames;
    float behind = 30, ahead = 150;
    /// The stretch of z that the map covers, around 0.
    float roadWidth = 15;
    Vec2 mapSize{0};
    /// A threat is a car in the player's way.
    Color playerColor, trafficColor, policeColor, threatColor;

protected:
    void OnLateFrame() override;

private:
    Color ColorOf(const Collider& hull) const;
};

}  // namespace holeshot
