#include "scenes/lobby/parked_cars.h"

#include "scenes/sets/deck.h"
#include "vehicle/car_templates.h"

namespace holeshot {
namespace {

/// A showroom car, which has no engine to run, in a racer's kit and colours.
void ParkRacer(Object& car, const Catalogues& catalogues, const RacerPresetObject& racer) {
    VehicleDataDealer& parked = BuildShowroomCar(car, catalogues);
    // Dressed once, in the racer's parts: the stock ones would only be baked to be thrown away.
    parked.ChooseStockParts(*racer.vehicleObject);
    static_cast<BodyParts&>(parked) = racer;
    parked.LoadVehicleBody();
    parked.LoadVehicleWheelData();
    parked.LoadVehicleSchemeData();
    parked.UpdateRendererCaliperTextures();
    parked.SetTuneData();
    // Baked as the renderer is made, after the scene is built, while every car's pictures are being decoded; and only
    // on the first visit, since a racer looks the same on every one.
    parked.vehicleRenderer->keepsBake = true;
    parked.vehicleRenderer->PrepareBake();
}

}  // namespace

void ParkCars(SceneShell& shell, int baysEachSide) {
    const Catalogues& catalogues = shell.game.content.catalogues;
    const auto& racers = catalogues.racers.racerObjects;
    const auto bay = [&](int index) -> Object& {
        return shell.scene.Add("ParkedCar", {static_cast<float>(index) * deck::kBayLength, kRideHeight, deck::kBayZ});
    };
    AddRoadCollider(shell.scene.Root());
    Object& own = bay(0);
    BuildPlayerCar(own, shell.hub, UserType::DisplayCar);
    own.Add<RestingCar>();

    // The fastest come last in the list, and get the bays nearest the middle.
    size_t parked = 0;
    for (int distance = 1; distance <= baysEachSide; ++distance) {
        for (const int side : {-1, 1}) {
            Object& car = bay(side * distance);
            ParkRacer(car, catalogues, racers[racers.size() - 1 - parked++ % racers.size()]);
            car.Add<RestingCar>();
        }
    }
}

}  // namespace holeshot
