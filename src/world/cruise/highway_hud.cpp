/*
 * Names the lane nearest to the player and redraws the radar's blips each late frame from a sphere
 * query around the car. Blips are handed out in the order of the query's results, so one blip may
 * stand for different cars from frame to frame. ColorOf picks each colour.
 */
#include "world/cruise/highway_hud.h"

#include "engine/engine.h"
#include "world/road/road_layers.h"

namespace holeshot {

void TrafficRadar::OnLateFrame() {
    const Vec3 own = player->GetObject().DrawnPose().position;
    const auto lane = std::ranges::min_element(player->lanes, {}, [&](float z) { return std::abs(z - own.z); });
    // laneNames needs an entry for each lane, in the same order; `at` throws if one is missing.
    laneLabel->SetText(laneNames.at(lane - player->lanes.begin()));

    auto blip = blips.begin();
    for (const Collider* hull : GetEngine().GetPhysics().OverlapSphere(own, ahead, {.layers = kHulls})) {
        // ColorOf reads the body's velocity, so hulls without a body must be dropped here.
        if (!hull->AttachedBody()) continue;
        const Vec3 place = hull->GetObject().DrawnPose().position;
        if (place.x < own.x - behind || place.x > own.x + ahead || blip == blips.end()) continue;
        Box& box = **blip++;
        box.color = ColorOf(*hull);
        // x is relative to the player, z to the middle of the road. With 30 behind and 150 ahead,
        // the player sits at 30 / 180 - 0.5, a third of the map behind its centre.
        box.GetWidget().position =
            mapSize * Vec2(InverseLerp(-behind, ahead, place.x - own.x) - 0.5f, place.z / roadWidth);
    }
    // Hides the blips left over from a frame with more cars.
    for (; blip != blips.end(); ++blip) (*blip)->color = kClear;
}

Color TrafficRadar::ColorOf(const Collider& hull) const {
    constexpr float kCarWidth = 2, kWarningSeconds = 3;
    const Object& car = hull.GetObject();
    if (&car == &player->GetObject()) return playerColor;
    const Vec3 gap = car.Position() - player->GetObject().Position();
    const float closing = player->rb->velocity.x - hull.AttachedBody()->velocity.x;
    // When closing at 20 units a second, a car in line turns into a threat within 60 units. A car
    // that pulls away gives a negative product and never does.
    if (std::abs(gap.z) < kCarWidth && gap.x > 0 && gap.x < closing * kWarningSeconds) return threatColor;
    return car.tag == "Police" ? policeColor : trafficColor;
}

}  // namespace holeshot
