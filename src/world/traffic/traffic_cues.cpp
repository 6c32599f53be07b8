#include "world/traffic/traffic_cues.h"

namespace holeshot {

void TrafficCues::OnLateFrame() {
    constexpr float kInLane = 0.3f;
    car->blinkersOn = std::abs(GetObject().Position().z - car->lanes.at(car->currentLane)) > kInLane;
    car->laneChangeCooldown = changesLanes && !car->blinkersOn;

    if (car->honking != horn->IsPlaying()) car->honking ? horn->Play() : horn->Stop();

    // It holds its speed with dabs of the brake, which a bulb is too slow to show.
    constexpr float kBulbResponse = 6;
    Material& body = *car->rend->material;
    rearLight = Lerp(rearLight, body.GetFloat("_RLBrightness"), kBulbResponse * FrameTime());
    body.SetFloat("_RLBrightness", rearLight);
}

}  // namespace holeshot
