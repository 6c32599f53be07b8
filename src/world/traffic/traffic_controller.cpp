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

void TrafficController::SpawnCar() {
    constexpr float kRayHeight = 100;
    const Template& build = GetRandom().Pick(trafficTemplates);
    const float z = GetRandom().Pick(lanes);
    const float x = CentreX(centre) + GetRandom().Range(-roadLength, roadLength);
    const auto ground = GetEngine().GetPhysics().Raycast({x, kRayHeight, z}, -kUp, kInfinity, {.bodies = false});
    if (!ground || std::abs(x - CentreX(centre)) < clearing) return;
    const Vec3 spot{x, ground->point.y + 1, z};
    if (!HasRoomForCar(GetEngine(), spot)) return;

    TrafficCar& car = *GetObject().Instantiate(build, spot).Get<TrafficCar>();
    car.lanes = lanes;
    car.centre = centre;
    const std::vector<Object*> cars = GetObject().Children();
    trafficActive.assign(cars.begin(), cars.end());
}

}  // namespace holeshot
