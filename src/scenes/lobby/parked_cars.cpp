#include "scenes/lobby/parked_cars.h"

#include "engine/engine.h"
#include "engine/scene/after_first_frame.h"
#include "scenes/sets/deck.h"
#include "vehicle/car_templates.h"

namespace holeshot {
namespace {

/// Whether any of a car parked there shows in the camera's first picture.
bool InFirstSight(const Camera& camera, Vec3 bay) {
    const Vec3 halfBay = kRight * (deck::kBayLength / 2);
    const float left = camera.WorldToScreenPoint(bay - halfBay).x, right = camera.WorldToScreenPoint(bay + halfBay).x;
    return right >= 0 && left <= static_cast<float>(camera.GetEngine().platform->ScreenSize().x);
}

/// A car shows its wheels, livery and exhaust from their own pictures, bake kept or not: asked for as it is built, they
/// are decoded beside it rather than each on the main thread as the first frame draws it.
void StartDecodingShown(const VehicleDataDealer& car) {
    const auto ask = [](const TexturePtr& picture) {
        if (picture) picture->StartDecoding();
    };
    for (const WheelRenderer* wheel : {car.wheelRendererFront.Get(), car.wheelRendererRear.Get()}) {
        for (const WheelTextures& entry : wheel->textureList) {
            for (const TexturePtr& picture : {entry.diffuse, entry.decal, entry.normal, entry.emission, entry.ao})
                ask(picture);
        }
        for (const TexturePtr& picture : {wheel->tireDiffuse, wheel->tireNormal, wheel->tireDecal, wheel->tireAO,
                                          wheel->caliperDiffuse, wheel->diskDiffuse, wheel->diskEmission}) {
            ask(picture);
        }
    }
    const VehicleRenderer& body = *car.vehicleRenderer;
    if (body.liveryObject) {
        ask(body.liveryObject->liveryDiffuse);
        ask(body.liveryObject->liveryGloss);
    }
    if (body.exhaustTipObject) {
        ask(body.exhaustTipObject->diffuse);
        ask(body.exhaustTipObject->normal);
    }
    for (const TexturePtr& picture : {body.wheelWellTexture, body.seatTexture, body.wheelTexture, body.rollcageTexture})
        ask(picture);
}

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
    StartDecodingShown(parked);
}

}  // namespace

void ParkCars(SceneShell& shell, int baysEachSide, const Camera& camera) {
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
    int later = 0;
    for (int distance = 1; distance <= baysEachSide; ++distance) {
        for (const int side : {-1, 1}) {
            Object& car = bay(side * distance);
            ParkRacer(car, catalogues, racers[racers.size() - 1 - parked++ % racers.size()]);
            car.Add<RestingCar>();
            if (InFirstSight(camera, car.Position())) continue;
            // Hidden while its pictures decode beside, and baked one a frame as it shows, once the first frames have
            // painted the cars in sight: a bake in the same frame as that painting made the scene's slowest frame.
            car.SetActive(false);
            constexpr int kAfterPainting = 8;
            shell.scene.Add("Park later")
                .Add<AfterFirstFrame>([car = Ref<Object>(car)] { car->SetActive(true); }, kAfterPainting + later++);
        }
    }
}

}  // namespace holeshot
