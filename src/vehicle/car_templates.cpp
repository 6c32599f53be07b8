/*
 * Builds whole cars out of child objects and components, one function for each kind of car. The
 * dresser component is added first, then the chassis, whose wheel colliders the looks are hung on,
 * and last the driving effects, which need the chassis object and the rear collider. Each builder
 * wires the references between engine, dresser and renderers, so a step moved ahead of the one it
 * reads from would find them unset. The showroom car has no engine, and only the opponent and a
 * player car outside the menus get flames, smoke and sounds.
 */
#include "vehicle/car_templates.h"

#include "engine/audio/sound_emitter.h"
#include "engine/engine.h"
#include "engine/gfx/particle_system.h"
#include "vehicle/physics/car_chassis.h"
#include "vehicle/rendering/car_body.h"

namespace holeshot {
namespace {

constexpr float kMenuRimlight = 0.6f;

/// Its x runs along the car, and its forward points at the floor.
DecalProjector& AddProjector(Object& parent, const char* shader, Vec3 size) {
    Object& object = parent.AddChild("Projector");
    // Set in world space, so it does not matter that the parent car is itself turned to face down
    // the road.
    object.SetRotation(FromEuler({90, 0, 0}));
    auto& projector = object.Add<DecalProjector>();
    projector.material = parent.GetEngine().graphics.CreateMaterial(shader);
    projector.size = size;
    // Moves the box half its depth along its forward, so that it starts at the object and reaches
    // down from there: a depth of 3 puts its middle 1.5 below.
    projector.pivot = {0, 0, size.z / 2};
    return projector;
}

NeonLight AddNeon(Object& neons) {
    Object& object = neons.AddChild("Neon");
    // Stays dark until something switches the object on.
    object.SetActive(false);
    NeonLight light{object, AddProjector(object, "Decal/Glow", {1.6f, 2.2f, 3}),
                    AddProjector(object, "Decal/Glow", {1.6f, 2.6f, 1})};
    // The reflection lies on the camera's side of the car.
    light.reflect->GetObject().SetLocalPosition({0, 0, -0.7f});
    light.reflect->color = kWhite.WithAlpha(0.5f);
    // Puts both glows after the car's shadow, which has order 1.
    light.main->order = light.reflect->order = 2;
    return light;
}

void AddLooks(Object& car, CarDresser& dresser, WheelCollider& front, WheelCollider& rear) {
    car.Add<SortGroup>();
    // Each kind of car rolls on colliders of its own size, so the pictures are moved to meet the road.
    const TireDesignObject usualTire;
    // A wheel's picture reaches kWheelRadius below its centre, its collider only the collider's
    // radius. Lifting the picture by the difference brings both to the same lowest point: with
    // radii of 0.5 and 0.4 it would rise by 0.1. The radius comes from the dresser's rules, so
    // this works before the car is dressed.
    const Vec3 toRoad = kUp * (kWheelRadius - dresser.WheelRadius(&usualTire));
    // The lift sits on the outer object, so the chassis inside can be moved without losing it.
    dresser.chassisGo = car.AddChild("Body", toRoad).AddChild("Chassis");
    dresser.vehicleRenderer = BuildCarBody(*dresser.chassisGo);
    dresser.wheelRendererFront = BuildWheel(car.AddChild("WheelFront"));
    dresser.wheelRendererRear = BuildWheel(car.AddChild("WheelRear"));
    for (const WheelRenderer* wheel : {dresser.wheelRendererFront, dresser.wheelRendererRear}) {
        // The quads are shifted and not the wheel object, so that placing the wheel later keeps
        // the offset.
        for (Object* quad : {wheel->rim, wheel->brake, wheel->tire}) quad->SetLocalPosition(toRoad);
    }
    dresser.frontWheelCollider = front;
    dresser.rearWheelCollider = rear;
    dresser.AoShadow = AddCarShadow(car);
}

// The chassis has to come first, as the looks take its wheel colliders; the engine gets its wheel
// renderers last, once the looks have made them.
EnginePhys_Main& AddChassisAndLooks(Object& car, CarDresser& dresser, UserType userType) {
    EnginePhys_Main& engine = BuildCarChassis(car, userType);
    AddLooks(car, dresser, *engine.frontWheelCollider, *engine.rearWheelCollider);
    engine.frontWheelRenderer = dresser.wheelRendererFront;
    engine.rearWheelRenderer = dresser.wheelRendererRear;
    return engine;
}

ParticleSystem& AddParticles(Object& parent, Vec3 position, const char* shader, const char* picture) {
    auto& particles = parent.AddChild("Particles", position).Add<ParticleSystem>();
    particles.material = parent.GetEngine().graphics.SharedMaterial(shader);
    particles.texture = parent.GetEngine().pictures.Get(picture);
    // Particles are invisible until the colour is changed from outside.
    particles.startColor = kClear;
    particles.order = kCarBodyOrder + 10;
    return particles;
}

/// The engine only ever sets white, so the colour is the material's.
ParticleSystem& AddFlame(Object& mouth, Color color, float size, float speed) {
    ParticleSystem& flame = AddParticles(mouth, {0, 0, -0.16f}, "Sprite/Additive", "icons/spark");
    // Replaces the shared material before it is tinted; otherwise the colour would spread to
    // everything drawn with that material.
    flame.material = mouth.GetEngine().graphics.CreateMaterial("Sprite/Additive");
    flame.material->SetColor("_Color", color);
    // Keeps the flame attached to the exhaust instead of trailing behind a moving car.
    flame.worldSpace = false;
    flame.rate = 140;
    flame.startSize = size;
    flame.endSize = size * 0.4f;
    // The car's forward is its +z, so a negative z blows out behind it.
    flame.velocity = {0, 0.1f, -speed};
    flame.spread = {0, 0.25f, speed * 0.3f};
    return flame;
}

/// What is seen and heard of a car that is driven hard.
void AddDrivingEffects(Object& car, CarDresser& dresser, EnginePhys_Main& engine) {
    // Hangs on the chassis, so the flames follow the body as it pitches. The looks must have been
    // added by now.
    dresser.exhaustMouth = dresser.chassisGo->AddChild("ExhaustMouth");
    engine.flameBody = AddFlame(*dresser.exhaustMouth, Color::Hex(0xff5a14), 0.5f, 5);
    engine.flameCore = AddFlame(*dresser.exhaustMouth, Color::Hex(0xffc060), 0.24f, 2.4f);

    // Hangs on the rear wheel's collider, a little below and behind the hub, so the smoke comes
    // from near the tire's contact with the road.
    ParticleSystem& smoke =
        AddParticles(engine.rearWheelCollider->GetObject(), {0, -0.2f, -0.3f}, "Sprite", "icons/puff");
    smoke.rate = 26;
    smoke.startLifetime = 0.9f;
    smoke.startSize = 0.4f;
    smoke.endSize = 1.5f;
    smoke.endTint = {0.6f, 0.6f, 0.75f, 0};
    smoke.velocity = {0, 0.6f, -1.4f};
    smoke.spread = {0.2f, 0.35f, 0.8f};
    engine.smokePart = smoke;

    engine.turboEmitter = car.Add<SoundEmitter>("car/turbo");
    engine.tireEmitter = car.Add<SoundEmitter>("car/tire");
    engine.turboEmitter->playOnStart = engine.tireEmitter->playOnStart = true;
    engine.bovEmitter = car.Add<SoundEmitter>("car/blow_off");
    engine.nosEmitter = car.Add<SoundEmitter>("car/nitrous");
}

}  // namespace

VehicleData& BuildPlayerCar(Object& car, PersistentPlayer& hub, UserType userType) {
    auto& data = car.Add<VehicleData>(hub);
    EnginePhys_Main& engine = AddChassisAndLooks(car, data, userType);
    data.enginePhys = engine;
    data.isDisplayCar = userType == UserType::DisplayCar;
    // Cars for the menus are the idle scene's and the display car; any other user type counts as
    // driven.
    data.inMenus = engine.inMenus = userType == UserType::IdleScene || data.isDisplayCar;
    car.tag = data.isDisplayCar ? "Vehicle" : "Player";

    // Turned back, so that a neon's x is its place along the car.
    Object& neons = car.AddChild("Neons");
    // Has to follow the chassis, which turns the car by 90 degrees and would carry the neons round
    // with it.
    neons.SetRotation(kNoRotation);
    for (NeonLight* light : {&data.NeonFront, &data.NeonRear, &data.NeonMid}) *light = AddNeon(neons);

    if (data.inMenus) {
        data.rimlightIntensity = kMenuRimlight;
        // The chassis already locks z, so a car in the menus can still settle on its springs and
        // pitch, but not roll away.
        engine.rb->positionLocks.x = true;
    } else {
        AddDrivingEffects(car, data, engine);
    }
    return data;
}

VehicleDataDealer& BuildShowroomCar(Object& car, const Catalogues& catalogues) {
    auto& data = car.Add<VehicleDataDealer>(catalogues);
    // A chassis without an engine: this car stands on its springs and has nothing to drive it.
    const RollingChassis chassis = BuildRollingChassis(car);
    chassis.body.positionLocks.x = true;
    AddLooks(car, data, chassis.front, chassis.rear);
    data.rimlightIntensity = kMenuRimlight;
    return data;
}

VehicleDataDragRacer& BuildOpponentCar(Object& car, const Catalogues& catalogues) {
    car.tag = "Racer";
    auto& data = car.Add<VehicleDataDragRacer>(catalogues);
    // This user type makes the chassis supply a power curve, gears and an engine marked as
    // initialised. The reference must be stored before the effects are added through it.
    data.enginePhys = AddChassisAndLooks(car, data, UserType::DragRacer);
    AddDrivingEffects(car, data, *data.enginePhys);
    return data;
}

VehicleDataRacer& BuildRacerCar(Object& car, const Catalogues& catalogues) {
    car.tag = "Racer";
    auto& data = car.Add<VehicleDataRacer>(catalogues);
    data.enginePhys = AddChassisAndLooks(car, data, UserType::StreetRacer);
    // Dressing leaves a racer's tires alone.
    const TireDesignObject& tire = catalogues.tireDesigns[0];
    // The racer rules have showsTires off, so the pictures are set here, from the first design.
    // The catalogue must therefore hold at least one.
    for (WheelRenderer* wheel : {data.wheelRendererFront, data.wheelRendererRear}) {
        wheel->UpdateTireTextures(tire.tireDiffuse, tire.tireNormal, tire.tireAO, tire.tireDecal, tire.tireColor);
    }
    return data;
}

Police_Data& BuildPoliceCar(Object& car, const Catalogues& catalogues, const PolicePresetObject& preset) {
    car.tag = "Police";
    auto& data = car.Add<Police_Data>(catalogues, preset);
    data.enginePhysMain = AddChassisAndLooks(car, data, UserType::Police);
    // It has no figures to wait for: its engine component only places the wheels and changes lanes.
    data.enginePhysMain->wasInit = true;
    return data;
}

// At 4.4 the shadow is slightly longer than the 4.1 hull. Its width of 2.4, shifted by 0.5, runs
// from 0.7 on the near side to 1.7 beyond the car's middle.
DecalProjector& AddCarShadow(Object& car) {
    DecalProjector& shadow = AddProjector(car, "Decal/Shadow", {4.4f, 2.4f, 3});
    // The picture is the car's near side, so most of the car lies beyond it.
    shadow.pivot.y = 0.5f;
    shadow.order = 1;
    return shadow;
}

Object& AddRoadCollider(Object& parent, float fromX, float toX) {
    constexpr float kDepth = 2, kWidth = 60;
    // The box is centred on its object, so sinking it by half its depth puts the top at the
    // parent's y = 0. From -50 to 50 it is centred at x = 0 and 100 long; fromX must be the
    // smaller.
    Object& road = parent.AddChild("Road", {(fromX + toX) / 2, -kDepth / 2, 0});
    road.tag = "Road";
    road.Add<BoxCollider>(Vec3(toX - fromX, kDepth, kWidth));
    return road;
}

}  // namespace holeshot
