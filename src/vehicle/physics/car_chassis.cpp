#include "vehicle/physics/car_chassis.h"

#include <numeric>

namespace holeshot {
namespace {

constexpr float kMass = 900;
/// Above the hubs, where the drive force is applied, so that a hard launch lifts the nose.
const Vec3 kCenterOfMass{0, 0.19f, 0};
const Vec3 kHullSize{1.6f, 1, 4.1f};
const Vec3 kHullCenter{0, 0.5f, 0};
constexpr float kHullFriction = 0.1f;

constexpr float kHalfWheelbase = 1.25f;
constexpr float kStockMountHeight = 0.3f;
/// The motor torque follows the revs and not the power, so at full friction every car would be about as quick.
/// This holds its share near 1.5 m/s² and leaves the rest to the drive force.
constexpr float kTireFriction = 0.32f;

WheelCollider& AddWheel(Object& car, std::string name, float z) {
    auto& wheel = car.AddChild(std::move(name), {0, 0, z}).Add<WheelCollider>();
    wheel.center = {0, kStockMountHeight, 0};
    wheel.restLength = kStockMountHeight;
    wheel.suspensionDistance = kStockMountHeight + 0.12f;
    wheel.forwardFriction = kTireFriction;
    wheel.maxSlipSpeed = 2;
    wheel.rollingResistance = 4;
    return wheel;
}

/// Keeps the weight midway between the axles, wherever the body puts them. The load on the rear tire sets how hard it
/// pulls, and an opponent's pace should not depend on which racer was drawn.
class EvenWeight final : public Component {
public:
    explicit EvenWeight(RollingChassis chassis) : chassis(chassis) {}

private:
    void OnPhysicsStep() override {
        chassis.body.centerOfMass.z =
            std::midpoint(chassis.front.GetObject().LocalPosition().z, chassis.rear.GetObject().LocalPosition().z);
    }

    RollingChassis chassis;
};

/// The race sets only its power and grip, so this one gearbox has to suit the slowest and the fastest opponent.
void FitOpponentEngine(EnginePhys_Main& engine) {
    engine.hpCurve = {{0, 0.1f}, {0.4f, 0.55f}, {0.85f, 1}, {1, 0.95f}};
    engine.maxRPM = 7500;
    engine.gearRatios = {2.9f, 1.9f, 1.35f, 1, 0.75f, 0.5f};
    engine.finalDrive = 3.4f;
    engine.shiftSpeed = 250;
    engine.wasInit = true;
}

}  // namespace

RollingChassis BuildRollingChassis(Object& car) {
    car.SetRotation(AngleAxis(90, kUp));
    auto& body = car.Add<RigidBody>();
    body.mass = kMass;
    body.centerOfMass = kCenterOfMass;
    body.positionLocks = {.z = true};
    body.rotationLocks = {.x = true, .y = true};
    car.Add<BoxCollider>(kHullSize, kHullCenter).friction = kHullFriction;
    return {body, AddWheel(car, "WheelColliderFront", kHalfWheelbase),
            AddWheel(car, "WheelColliderRear", -kHalfWheelbase)};
}

EnginePhys_Main& BuildCarChassis(Object& car, UserType userType) {
    const RollingChassis chassis = BuildRollingChassis(car);
    auto& engine = car.Add<EnginePhys_Main>();
    engine.userType = userType;
    engine.isPlayer = userType == UserType::Player;
    engine.rb = chassis.body;
    engine.frontWheelCollider = chassis.front;
    engine.rearWheelCollider = chassis.rear;
    engine.idleRPM = engine.currentRPM = 900;
    engine.bouncingFactor = 450;
    engine.bounceDecayRate = 4500;
    engine.backfireSlider = 1;
    engine.WOBBLE_MAGNITUDE = 0.06f;
    engine.WOBBLE_SPEED = 14;
    engine.WOBBLE_DURATION = 0.5f;
    if (userType == UserType::DragRacer) {
        FitOpponentEngine(engine);
        car.Add<EvenWeight>(chassis);
    }
    return engine;
}

}  // namespace holeshot
