#include "scenes/lobby/parked_cars.h"

#include "scenes/sets/deck.h"
#include "vehicle/car_templates.h"

namespace holeshot {
namespace {

/// A showroom car, which has no engine to run, in a racer's kit and colours.
void ParkRacer(Object& car, const Catalogues& catalogues, const RacerPresetObject& racer) {
    VehicleDataDealer& parked = BuildShowroomCar(car, catalogues);
    parked.Init(*racer.vehicleObject);
    static_cast<BodyParts&>(parked) = racer;
    parked.LoadVehicle();
}

}  // namespace

void ParkCars(SceneShell& shell, int baysEachSide) {
    const Catalogues& catalogues = shell.game.content.catalogues;
    const auto& racers = catalogues.racers.racerObjects;
    const auto bay = [&](int index) -> Object& {
        return shell.scene.Add("ParkedCar", {static_cast<float>(index) * deck::kBayLength, kRideHeight, deck::kBayZ});
    };
    AddRoadCollider(shell.scene.Root());
    BuildPlayerCar(bay(0), shell.hub, UserType::DisplayCar);

    // The fastest come last in the list, and get the bays nearest the middle.
    size_t parked = 0;
    for (int distance = 1; distance <= baysEachSide; ++distance) {
        for (const int side : {-1, 1}) {
            ParkRacer(bay(side * distance), catalogues, racers[racers.size() - 1 - parked++ % racers.size()]);
        }
    }
}

}  // namespace holeshot
