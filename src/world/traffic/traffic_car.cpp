/*
 * Drives one car of the lane traffic. Each frame it looks ahead and from that sets
 * `speedLimitCurrent`, `currentLane` and `currentAggression`; each physics step Drive works
 * towards that limit and LaneControl slides to that lane. Road triggers close the lanes to either
 * side, which counts both for choosing a lane and for sliding. Honk, Blink and Teleport run on
 * over several frames, the first two behind flags that keep a second from starting.
 */
#include "world/traffic/traffic_car.h"

#include "engine/engine.h"
#include "world/road/road_layers.h"

namespace holeshot {
namespace {

const Vec3 kFrontProbe{1, 4, 3}, kSideProbe{2, 4, 3};
constexpr float kLookAhead = 15, kTooClose = 5, kLookAside = 1;
/// How much slower it goes than what is in its way.
constexpr float kFallBack = 5;
constexpr float kSidewaysSpeed = 4;
/// Of a speed or a lane's z.
constexpr float kTolerance = 1.05f;

constexpr float kAngerPerSecond = 5, kHonkingAggression = 80, kMostAggression = 100;
constexpr float kFullBeam = 1000, kTailLight = 500, kSignalLight = 200, kBlinkSeconds = 0.5f;
constexpr float kIdleRPM = 200;
constexpr float kLostBelow = -10;

bool IsVehicle(const std::optional<Hit>& hit) { return hit && hit->collider->GetObject().tag == "Vehicle"; }

/// Whether another car's outline lies in the lane within a car's length or so of that place.
bool IsTaken(const Object& car, Vec3 place) {
    constexpr Vec3 kRoom{6, 1, 1};
    const Bounds room{place - kRoom + kUp, place + kRoom + kUp};
    const RigidBody* own = car.Get<RigidBody>();
    // The sphere, of radius 6.16, encloses the whole room; the bounds then rule out cars that are
    // in the sphere but not in the box, which is 12 long and 2 wide.
    const auto near =
        car.GetEngine().GetPhysics().OverlapSphere(place + kUp, glm::length(kRoom), {.layers = kOutlines});
    return std::ranges::any_of(near, [&](const Collider* other) {
        return other->AttachedBody() != own && other->WorldBounds().Touches(room);
    });
}

}  // namespace

float CentreX(const Object* centre) { return centre ? centre->Position().x : 0; }

bool WrapAround(Object& car, const Object* centre, float reach) {
    constexpr float kStepAside = 10;
    constexpr int kMostSteps = 10;
    const Vec3 position = car.Position();
    const float ahead = position.x - CentreX(centre);
    if (std::abs(ahead) <= reach) return false;
    // Towards the centre, past any car that is already there: one dropped inside another climbs onto it.
    const float inwards = std::copysign(kStepAside, ahead);
    Vec3 landing{CentreX(centre) - std::copysign(reach, ahead), position.y, position.z};
    // With the centre at 0 and a reach of 500, a car at 510 lands at -500, or at -490, -480 and so
    // on if that is taken. After ten steps it is put at -400 in any case.
    for (int step = 0; step < kMostSteps && IsTaken(car, landing); ++step) landing.x += inwards;
    car.SetPosition(landing);
    return true;
}

void TrafficCar::OnStart() {
    rb = GetObject().Get<RigidBody>();
    carLength = GetObject().Get<Collider>()->WorldBounds().Size().x;
    speedLimitMax *= GetRandom().Range(0.9f, 1.1f);
    rend->material->SetInt("_ColorHue", GetRandom().Range(0, 360));
}

void TrafficCar::OnFrame() {
    ScanAheadBoxCast();
    ControlLights();
    if (WrapAround(GetObject(), centre, roadLength)) Teleport();
    RPM = std::max(currentSpeed / speedLimitMax * MaxRPM, kIdleRPM);
    if (GetObject().Position().y < kLostBelow) GetObject().Destroy();
}

std::optional<Hit> TrafficCar::Probe(Vec3 from, Vec3 halfExtents, Vec3 direction, float distance,
                                     uint32_t layers) const {
    return GetEngine().GetPhysics().BoxCast({from, halfExtents, GetObject().Rotation()}, direction, distance,
                                            {.layers = layers});
}

void TrafficCar::ScanAheadBoxCast() {
    // Cools by 1 a second, and heats by 5 while too close, so by 4 in all: from a base of 70 it
    // takes about 2.5 seconds to pass the 80 at which it honks.
    currentAggression = std::max(currentAggression - FrameTime(), baseAggression);
    const Vec3 ahead = GetObject().Right();
    const Vec3 bonnet = GetObject().Position() + ahead * (carLength * 0.25f);
    const auto hit = Probe(bonnet, kFrontProbe, ahead, kLookAhead, kOutlines);
    const RigidBody* other = IsVehicle(hit) ? hit->collider->AttachedBody() : nullptr;
    if (!other) {
        speedLimitCurrent = speedLimitMax;
        return;
    }
    if (currentSpeed > other->Speed() && laneChangeCooldown) FindClearLane();
    // Slower than the other car, so that the gap grows: behind one doing 12 it aims for 7, and
    // behind one doing 3 for a standstill.
    speedLimitCurrent = std::max(other->Speed() - kFallBack, 0.0f);
    if (hit->distance > kTooClose) return;
    Horn();
    currentAggression = std::min(currentAggression + FrameTime() * kAngerPerSecond, kMostAggression);
}

void TrafficCar::ControlLights() {
    rend->material->SetFloat("_FLBrightness", lightsOn ? kFullBeam : 0);
    rend->material->SetFloat("_RLBrightness", braking ? kFullBeam : lightsOn ? kTailLight : 0);
    if (blinkersOn && !blinkersFlag) Blink();
}

void TrafficCar::Drive() {
    constexpr float kBrakeRecovery = 0.1f;
    lastSpeed = currentSpeed;
    // Taken afresh: the speed left from the last step would be a step old.
    currentSpeed = rb->Speed();
    // At a limit of 0 even a standing car brakes, so it is not pushed forward.
    braking = currentSpeed >= speedLimitCurrent;
    braking ? Brake() : Accelerate();
    brakeDuration = brakeDuration > 0 ? brakeDuration - kBrakeRecovery * FrameTime() : 0;
}

void TrafficCar::Brake() {
    rb->drag = brakeForce;
    // At a limit of 10 this is any speed above 10.3; the fixed 0.2 makes all braking hard at a
    // limit under 4.
    const bool isHard = currentSpeed + 0.2f > speedLimitCurrent * kTolerance;
    // The 0.1 keeps a limit of 0 from dividing by zero: at a speed of 10 the strain is then 2 a
    // second.
    const float strain = currentSpeed / (speedLimitCurrent + 0.1f) * 0.02f;
    if (isHard) brakeDuration = std::min(brakeDuration + strain * FrameTime(), 1.0f);
    if (!hasAirBrake) return;
    releasedAirBrake = false;
    airBrakeFlag = true;
}

void TrafficCar::Accelerate() {
    constexpr float kPushPerSpeed = 150, kRollingDrag = 0.02f, kAirBrakeDuration = 0.1f;
    rb->AddForce(GetObject().Right() * (kPushPerSpeed * speedLimitCurrent));
    rb->drag = kRollingDrag;
    if (!hasAirBrake || brakeDuration <= kAirBrakeDuration || !airBrakeFlag || releasedAirBrake) return;
    releasedAirBrake = true;
    airBrakeFlag = false;
}

void TrafficCar::LaneControl() {
    Object& car = GetObject();
    const Vec3 position = car.Position();
    targetLaneZ = lanes.at(currentLane);
    if (position.z == targetLaneZ) return;

    // A closed lane or a vehicle right beside the car holds it where it is, and it tries again on
    // the next step.
    const auto isHeld = [&](bool blocked, Vec3 side) {
        return blocked || IsVehicle(Probe(position, kSideProbe, side, kLookAside, kOutlines));
    };
    if (position.z > targetLaneZ * kTolerance && isHeld(rightLaneBlocked, -car.Forward())) return;
    if (position.z < targetLaneZ * kTolerance && isHeld(leftLaneBlocked, car.Forward())) return;
    car.SetPosition({position.x, position.y, MoveTowards(position.z, targetLaneZ, kSidewaysSpeed * PhysicsStep())});
}

void TrafficCar::FindClearLane() {
    const Object& car = GetObject();
    for (int lane = 0; lane < std::ssize(lanes); ++lane) {
        // Lanes run from left to right, so a lower index lies to the left. The search starts at
        // the leftmost, so the lane it picks need not be next to this one; LaneControl makes the
        // move.
        if (lane == currentLane || (lane < currentLane ? leftLaneBlocked : rightLaneBlocked)) continue;
        // Level with the world, or the least pitch would throw the probe far off the road as x grows.
        const Vec3 abreast{car.Position().x, 0, lanes[lane]};
        // A lane is clear when the first thing in it is part of the road.
        const auto hit = Probe(abreast, kFrontProbe, car.Right(), kLookAhead, kOutlines | kRoad);
        // No hit means no road was found there, so the lane is refused as well.
        if (!hit || IsVehicle(hit)) continue;
        currentLane = lane;
        return;
    }
}

void TrafficCar::Horn() {
    if (currentAggression > kHonkingAggression && hornCooldown) Honk();
}

void TrafficCar::BlockLanes(const Collider& trigger, bool blocked) {
    const auto* triggers = trigger.GetObject().Get<RoadLaneTriggers>();
    if (!triggers) return;
    if (&trigger == triggers->rightLanesBlockedCollider) rightLaneBlocked = blocked;
    if (&trigger == triggers->leftLanesBlockedCollider) leftLaneBlocked = blocked;
}

Task<> TrafficCar::Honk() {
    hornCooldown = false;
    honking = true;
    co_await Wait(GetRandom().Range(0.1f, 1.2f));
    honking = false;
    co_await Wait(GetRandom().Range(0.0f, 0.3f));
    hornCooldown = true;
}

Task<> TrafficCar::Blink() {
    blinkersFlag = true;
    while (blinkersOn) {
        rend->material->SetFloat("_SLBrightness", kSignalLight);
        co_await Wait(kBlinkSeconds);
        rend->material->SetFloat("_SLBrightness", 0);
        co_await Wait(kBlinkSeconds);
    }
    // Only now may another routine start; switching the signal off and on again within a blink
    // keeps this one going.
    blinkersFlag = false;
}

Task<> TrafficCar::Teleport() {
    constexpr float kSettleSeconds = 0.2f;
    // The car cannot turn while it settles in its new place. Afterwards it may turn about z alone,
    // which is its pitch.
    rb->rotationLocks = kAllAxes;
    co_await Wait(kSettleSeconds);
    rb->positionLocks = {};
    rb->rotationLocks = {.x = true, .y = true};
}

}  // namespace holeshot
