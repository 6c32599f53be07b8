#include "scenes/highway/highway_cars.h"

#include "engine/engine.h"
#include "scenes/sets/highway.h"
#include "vehicle/car_templates.h"
#include "vehicle/physics/car_chassis.h"
#include "vehicle/rendering/car_body.h"
#include "vehicle/rendering/car_shadows.h"
#include "world/police/police_patrol.h"
#include "world/road/road_layers.h"
#include "world/traffic/passing_racer.h"
#include "world/traffic/traffic_cues.h"
#include "world/traffic/traffic_suspension.h"

namespace holeshot {
namespace {

const Vec2 kBodySize = Vec2(kBodyTextureSize) / kCarPixelsPerUnit;
const std::vector<float> kLanes(kHighwayLanes.begin(), kHighwayLanes.end());
constexpr float kCarLength = 4.1f, kCarWidth = 1.6f, kCarFriction = 0.1f;
constexpr int kWheelOrder = 20;
/// Enough that a player who sets off at once does not run straight into them.
constexpr float kRollingStart = 15;

/// Far taller than it is wide, so that two cars that meet are parted sideways and never climb each other.
BoxCollider& AddTallBox(Object& object, Vec2 floorSize) {
    constexpr float kHeight = 3, kBelowHubs = 0.05f;
    auto& box = object.Add<BoxCollider>(Vec3(floorSize.x, kHeight, floorSize.y), kUp * (kHeight / 2 - kBelowHubs));
    box.friction = kCarFriction;
    return box;
}

void MakeOutline(Object& object, Vec2 floorSize) {
    object.tag = "Vehicle";
    object.layer = kOutlineLayer;
    AddTallBox(object, floorSize);
}

/// The pool that its head lamps throw on the road.
void AddBeam(Object& car, float length) {
    constexpr Vec3 kSize{8, 3.6f, 3};
    Object& object = car.AddChild("Beam");
    object.SetPosition(car.Position() + kRight * (length / 2 + kSize.x * 0.35f));
    object.SetRotation(FromEuler({90, 0, 0}));
    auto& beam = object.Add<DecalProjector>();
    // One material for every car's, so that the pools in sight are drawn together.
    beam.material = car.GetEngine().graphics.SharedMaterial("Decal/Beam");
    beam.size = kSize;
    beam.minQuality = Graphics::kLight;
}

/// What a car on a rolling chassis needs among traffic.
void FitForTraffic(Object& car) {
    MakeOutline(car.AddChild("Outline"), {kCarWidth, kCarLength});
    car.Add<CrashGuard>(*car.Get<RigidBody>());
    AddBeam(car, kCarLength);
}

/// A computer's car gives way when it is hit from the side, which the player's never does.
RoadUser& JoinTraffic(Object& car, float laneZ, Object& player) {
    FitForTraffic(car);
    RigidBody& body = *car.Get<RigidBody>();
    body.positionLocks = {};
    body.velocity = kRight * kRollingStart;
    auto& user = car.Add<RoadUser>();
    user.laneZ = laneZ;
    user.centre = player;
    user.reach = kTrafficReach;
    return user;
}

/// Takes the shadow off the car, so that it lies still when the car pitches. For cars that last as long as the scene.
void GroundShadow(Object& car, CarDresser& dresser) {
    auto& control = car.Add<CarShadowControl>();
    control.terrainMask = kRoad;
    control.shadow = dresser.AoShadow->GetObject();
    // The traffic's own, so that the shadows in sight are drawn together.
    dresser.AoShadow->material = car.GetEngine().graphics.SharedMaterial("Decal/Shadow");
    control.shadow->SetParent(car.GetScene().Root());
}

/// A car that drives draws each wheel in one pass.
void DrawWheelsWhole(CarDresser& dresser) {
    for (WheelRenderer* wheel : {dresser.wheelRendererFront.Get(), dresser.wheelRendererRear.Get()}) {
        if (wheel) wheel->drawnWhole = true;
    }
}

void AddTrackedShadow(Object& car, RigidBody& body, float length) {
    auto& tracker = car.Add<ShadowTracker>();
    tracker.carRigidbody = body;
    tracker.shadowHeight = 0;
    tracker.shadowZ = 0.5f;
    tracker.shadow = car.AddChild("Shadow");
    const MaterialPtr material = car.GetEngine().graphics.SharedMaterial("Decal/Shadow");
    auto& shadow = tracker.shadow->Add<MeshRenderer>(Mesh::Floor({length + 0.6f, 2.4f}), material);
    shadow.queue = RenderQueue::OnFloor;
    shadow.order = 1;
    shadow.minQuality = Graphics::kMinorDetail;
}

/// Sprung so that at rest the hub is level with the car's origin.
void AddSprungWheel(Object& car, const TrafficModel& model, float x) {
    constexpr float kSag = 0.12f, kDampingPerMass = 5, kMostLoad = 4;
    const float size = model.look.frontWheelSize * model.scale, load = model.mass / 2 * -kGravity.y;
    auto& spring = car.AddChild("Suspension").Add<TrafficSuspension>();
    spring.wheelSizeMult = size;
    spring.suspensionRestDist = kWheelRadius + spring.tirePressure;
    spring.springStrength = load / kSag;
    spring.springDamper = model.mass * kDampingPerMass;
    spring.forceLimit = load * kMostLoad;

    Object& mount = spring.GetObject();
    mount.SetLocalPosition({x * model.scale, (2 * spring.suspensionRestDist - kWheelRadius) * size - kSag, 0});
    spring.axleTransform = mount.AddChild("Contact", -kUp * (spring.suspensionRestDist * size));
    spring.axle = mount.AddChild("Axle");
    spring.wheel = spring.axle->AddChild("Wheel");
    const MaterialPtr material = car.GetEngine().graphics.SharedMaterial("Sprite");
    spring.wheel->Add<MeshRenderer>(Mesh::Upright(Vec2(2 * kWheelRadius)), material, model.wheel).order = kWheelOrder;
}

MeshRenderer& AddHuedBody(Object& car, const TrafficModel& model) {
    Engine& engine = car.GetEngine();
    const Traffic_Object& look = model.look;
    const Mesh quad = Mesh::Upright(kBodySize * model.scale);
    Object& chassis = car.AddChild("Chassis", Vec3(look.baseOffset, 0) * model.scale);
    chassis.Add<MeshRenderer>(quad, engine.graphics.SharedMaterial("Sprite"), look.well).order = kWheelWellOrder;

    auto& body = chassis.Add<MeshRenderer>(quad, engine.graphics.CreateMaterial("Traffic/Hue"));
    body.order = kCarBodyOrder;
    body.material->SetTexture("_DiffuseTexture", look.diffuse);
    body.material->SetTexture("_NormalTexture", look.normal);
    body.material->SetTexture("_MaskTexture", look.mask);
    body.material->SetTexture("_EmissionTexture", look.emission);
    body.material->SetVector("_Tone", {engine.random.Pick(model.tones), 0, 0});
    return body;
}

WheelRenderer& AddPlainWheel(Object& car, const Catalogues& catalogues) {
    WheelRenderer& wheel = BuildWheel(car.AddChild("Wheel"));
    const TireDesignObject& tire = catalogues.tireDesigns[0];
    wheel.UpdateTireTextures(tire.tireDiffuse, tire.tireNormal, tire.tireAO, tire.tireDecal, tire.tireColor);
    wheel.StoreStockRim(catalogues.rims[0]);
    return wheel;
}

/// The top of the roof above the seat, in the chassis' space.
Vec3 RoofOf(Engine& engine, const VehicleObject& model) {
    constexpr int kBehindSeat = 6;
    const Bitmap body = engine.graphics.Read(model.diffuse.get());
    Vec2i roof{body.Width() / 2 + Truncate(model.seatOffset.x) - kBehindSeat, body.Height()};
    while (roof.y > 0 && body.At(roof.x, roof.y - 1).a == 0) --roof.y;
    const Vec2 offset = Vec2(roof - body.Size() / 2) / kCarPixelsPerUnit;
    return {0, offset.y, offset.x};
}

void AddLightBar(Object& car, Police_Data& police) {
    constexpr float kFlashesPerSecond = 5, kAboveRoof = 0.1f;
    const std::string key = "places/highway/light_bar";
    const TexturePtr bar = car.GetEngine().pictures.Get(key);
    const Vec3 roof = RoofOf(car.GetEngine(), *police.policePresetObject.vehicleObject);
    AddFlipBook(police.chassisGo->AddChild("Light bar", roof + kUp * kAboveRoof),
                Mesh::Flank(Vec2(bar->Size()) / kCarPixelsPerUnit), bar, key, kFlashesPerSecond)
        .order = kCarBodyOrder + 5;

    Object& pool = car.AddChild("Light pool", -kUp * kRideHeight);
    pool.SetRotation(kNoRotation);
    AddFlipBook(pool, Mesh::Floor({12, 8}), nullptr, "places/highway/light_pool", kFlashesPerSecond).queue =
        RenderQueue::OnFloor;
}

}  // namespace

VehicleData& BuildCruisingCar(Object& car, PersistentPlayer& hub, int lane) {
    VehicleData& data = BuildPlayerCar(car, hub, UserType::Player);
    // The same car comes back to the road unchanged, more often than not.
    data.vehicleRenderer->keepsBake = true;
    FitForTraffic(car);
    GroundShadow(car, data);
    DrawWheelsWhole(data);
    // The other way round, so that a lane up is up the screen.
    EnginePhys_Main& engine = *data.enginePhys;
    engine.lanes.assign(kLanes.rbegin(), kLanes.rend());
    engine.currentLaneIndex = static_cast<int>(kLanes.size()) - 1 - lane;
    engine.canChangeLanes = true;
    return data;
}

void BuildLaneTraffic(Object& car, const TrafficModel& model, int lane) {
    const float length = model.length * model.scale;
    car.name = model.name;
    car.Add<SortGroup>();
    auto& body = car.Add<RigidBody>();
    body.mass = model.mass;
    body.rotationLocks = {.x = true, .y = true};
    body.angularDrag = 3;
    body.velocity = kRight * model.speed;
    MakeOutline(car, {length, kCarWidth});
    Object& hull = car.AddChild("Hull");
    hull.tag = "Traffic";
    hull.layer = kHullLayer;
    AddTallBox(hull, {length, kCarWidth});
    car.Add<CrashGuard>(body);

    auto& driver = car.Add<TrafficCar>();
    driver.rend = AddHuedBody(car, model);
    driver.currentLane = lane;
    driver.roadLength = kTrafficReach;
    driver.speedLimitMax = model.speed;
    driver.baseAggression = model.aggression;
    driver.hasAirBrake = model.hasAirBrake;
    driver.laneChangeCooldown = model.changesLanes;
    driver.blinkersOn = model.blinkersOn;
    driver.lightsOn = true;
    // Enough to stop within the length of its probe.
    driver.brakeForce = 2;

    auto& cues = car.Add<TrafficCues>();
    cues.car = driver;
    cues.horn = car.Add<SoundEmitter>("car/horn");
    cues.horn->fade = SoundFade{25, 80};

    AddSprungWheel(car, model, model.look.wheelSpacingFrontRear.x);
    AddSprungWheel(car, model, model.look.wheelSpacingFrontRear.y);
    AddTrackedShadow(car, body, length);
    AddBeam(car, length);
}

void BuildDressedTraffic(Object& car, const Catalogues& catalogues, Object& player) {
    car.tag = "Traffic";
    car.Add<SortGroup>();
    auto& data = car.Add<Traffic_Data>();
    EnginePhys_Main& engine = BuildCarChassis(car, UserType::Traffic);
    // It has no figures to wait for: its engine component only places the wheels.
    engine.wasInit = true;
    data.frontWheelCollider = engine.frontWheelCollider;
    data.rearWheelCollider = engine.rearWheelCollider;
    data.frontWheelRenderer = engine.frontWheelRenderer = AddPlainWheel(car, catalogues);
    data.rearWheelRenderer = engine.rearWheelRenderer = AddPlainWheel(car, catalogues);
    data.chassis = car.AddChild("Chassis");
    data.wellRend = data.chassis->Add<MeshRenderer>(Mesh::Flank(kBodySize));
    data.wellRend->order = kWheelWellOrder;
    data.bodyRend = data.chassis->Add<MeshRenderer>(Mesh::Flank(kBodySize));
    data.bodyRend->order = kCarBodyOrder;
    DecalProjector& shadow = AddCarShadow(car);
    shadow.minQuality = Graphics::kMinorDetail;
    shadow.material = car.GetEngine().graphics.SharedMaterial("Decal/Shadow");

    auto& brain = car.Add<Racer_Brain>();
    brain.trafficData = data;
    brain.rb = engine.rb;
    // Its push never changes, so these two settle it at the pace of the slow lane.
    engine.rb->mass = 450;
    engine.rb->drag = 0.115f;
    // It never brakes, so it must not come round again behind a player who has stopped.
    JoinTraffic(car, car.Position().z, player).comesBack = false;
}

void BuildCruiser(Object& car, const Catalogues& catalogues, const PolicePresetObject& preset, int lane,
                  Object& player) {
    Police_Data& police = BuildPoliceCar(car, catalogues, preset);
    // A cruiser looks the same on every visit.
    police.vehicleRenderer->keepsBake = true;
    JoinTraffic(car, kLanes[lane], player).reach = kTrafficReach / 2;
    GroundShadow(car, police);
    DrawWheelsWhole(police);
    AddLightBar(car, police);

    auto& brain = car.Add<Police_Brain>();
    brain.policeData = police;
    brain.enginePhys = car.Add<EnginePhys_HighwayNPC>();
    brain.rb = police.enginePhysMain->rb;
    brain.laneArray = kLanes;
    brain.currentLaneIndex = lane;
    brain.sirenEmitter = car.Add<SoundEmitter>("police/siren");
    brain.sirenEmitter->playOnStart = true;
    brain.sirenEmitter->fade = SoundFade{25, 150};

    auto& patrol = car.Add<PolicePatrol>();
    patrol.brain = brain;
    patrol.player = player.Get<RigidBody>();
}

void BuildPassingRacer(Object& car, const Catalogues& catalogues, int lane, float topSpeed, Object& player) {
    VehicleDataRacer& racer = BuildRacerCar(car, catalogues);
    // A preset looks the same wherever it drives, and the meet parks the same ones.
    racer.vehicleRenderer->keepsBake = true;
    GroundShadow(car, racer);
    DrawWheelsWhole(racer);
    auto& driver = car.Add<PassingRacer>();
    driver.racer = racer;
    driver.steering = JoinTraffic(car, kLanes[lane], player);
    driver.lanes = kLanes;
    driver.lane = lane;
    driver.topSpeed = topSpeed;
}

}  // namespace holeshot
