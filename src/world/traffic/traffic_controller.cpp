/*
 * Keeps traffic around the centre up to `carLimit`. Each frame forgets destroyed cars and makes at
 * most one try at a new one, so a failed try simply waits for the next frame. The late frame
 * switches off the renderers of far cars and remembers them in `hidden`, so that just those come
 * on again.
 */
#include "world/traffic/traffic_controller.h"

#include "engine/engine.h"
#include "world/road/road_layers.h"
#include "world/traffic/traffic_car.h"

namespace holeshot {

bool HasRoomForCar(const Engine& engine, Vec3 spot) {
    // Half of the longest vehicle, which is still short of the next lane's cars.
    constexpr float kRoom = 4;
    return engine.GetPhysics().OverlapSphere(spot, kRoom, {.layers = kOutlines}).empty();
}

void TrafficController::OnFrame() {
    std::erase_if(trafficActive, [](const Object* car) { return !car; });
    if (std::ssize(trafficActive) < carLimit) SpawnCar();
}

void TrafficController::OnLateFrame() {
    if (drawnReach <= 0) return;
    // Shown again a little inside the reach, so that a car riding its edge is not switched every frame.
    constexpr float kReturn = 5;
    const float centreX = CentreX(centre);
    const auto beyond = [&](const Object& car, float reach) { return std::abs(car.Position().x - centreX) > reach; };
    std::erase_if(hidden, [&](const Hidden& one) {
        if (!one.car) return true;
        // With a `drawnReach` of 100 a car is hidden beyond 100, and shown again once it is within
        // 95.
        if (beyond(*one.car, drawnReach - kReturn)) return false;
        for (Renderer* renderer : one.renderers) {
            if (renderer) renderer->SetEnabled(true);
        }
        return true;
    });
    for (Object* car : trafficActive) {
        if (!car || !beyond(*car, drawnReach)) continue;
        if (std::ranges::any_of(hidden, [&](const Hidden& one) { return one.car.Get() == car; })) continue;
        Hidden& one = hidden.emplace_back(Hidden{car, {}});
        for (Renderer* renderer : car->GetAllInChildren<Renderer>()) {
            // One that was off already is not noted, so it stays off when the car returns.
            if (!renderer->IsEnabled()) continue;
            renderer->SetEnabled(false);
            one.renderers.emplace_back(renderer);
        }
    }
}

void TrafficController::SpawnCar() {
    constexpr float kRayHeight = 100;
    const Template& build = GetRandom().Pick(trafficTemplates);
    const float z = GetRandom().Pick(lanes);
    const float x = CentreX(centre) + GetRandom().Range(-roadLength, roadLength);
    // Bodies are left out, so that no car's roof is taken for the road.
    const auto ground = GetEngine().GetPhysics().Raycast({x, kRayHeight, z}, -kUp, kInfinity, {.bodies = false});
    if (!ground || std::abs(x - CentreX(centre)) < clearing) return;
    const Vec3 spot{x, ground->point.y + 1, z};
    if (!HasRoomForCar(GetEngine(), spot)) return;

    TrafficCar& car = *GetObject().Instantiate(build, spot).Get<TrafficCar>();
    // Needed before the car's first physics step, when LaneControl looks up its lane and would
    // throw on an empty list.
    car.lanes = lanes;
    car.centre = centre;
    // Rebuilt from the children, so anything else put under this object counts towards `carLimit`.
    const std::vector<Object*> cars = GetObject().Children();
    trafficActive.assign(cars.begin(), cars.end());
}

}  // namespace holeshot
