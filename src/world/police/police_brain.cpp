/*
 * Drives a police cruiser and runs its sounds. Each frame a box cast ahead may set the pedal
 * inputs, which are then copied to the engine along with the cruising power. A separate looping
 * task refreshes the lists of nearby police and racers. Siren, warning and horn are tasks that run
 * for as long as their flags are set; siren and warning both go through sirenPhase to one emitter
 * parameter.
 */
#include "world/police/police_brain.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "world/road/road_layers.h"

namespace holeshot {
namespace {

bool IsRacer(const Object& car) { return car.tag == "Player" || car.tag == "Racer"; }

bool IsCar(const Object& object) { return IsRacer(object) || object.tag == "Police" || object.tag == "Traffic"; }

}  // namespace

// Over even draws, Wail and Yelp get 40 percent each and Phase 20.
SirenPhase SirenPhaseFor(float draw) {
    using enum SirenPhase;
    return draw <= 0.4f ? Wail : draw <= 0.8f ? Yelp : Phase;
}

// Off takes the draws above 0.55, so nearly half of them are silent and the warning comes out as
// broken chirps.
SirenPhase WarningPhaseFor(float draw) {
    using enum SirenPhase;
    return draw <= 0.25f ? Wail : draw <= 0.5f ? Yelp : draw <= 0.55f ? Phase : Off;
}

void Police_Brain::WakeUp() {
    // Stops the earlier loop first, so that waking up again does not leave two surveys running.
    survey.Stop();
    survey = Survey();
}

void Police_Brain::OnFrame() {
    ManageDriving();
    SetCruisePerformance();
}

void Police_Brain::ManageDriving() {
    // The scan comes first so that the engine gets this frame's pedals, not the last one's.
    ScanAheadBoxCast();
    enginePhys->throttleInput = throttleInput;
    enginePhys->brakeInput = brakeInput;
}

std::optional<Hit> Police_Brain::LookAhead() const {
    constexpr float kReach = 20;
    const Object& car = GetObject();
    const OrientedBox probe{car.Position() - car.Forward() - car.Right(), {3, 4, 3}, car.Rotation()};
    return GetEngine().GetPhysics().BoxCast(probe, car.Forward(), kReach, {.layers = kHulls});
}

void Police_Brain::ScanAheadBoxCast() {
    constexpr float kFallBack = 5;
    const auto hit = LookAhead();
    // Anything that is not tagged as a car, or has no body to read a speed from, counts as a clear
    // road.
    const RigidBody* other = hit && IsCar(hit->collider->GetObject()) ? hit->collider->AttachedBody() : nullptr;
    if (!other) return;

    Log("Police Cruiser: Vehicle ahead...");
    const bool isSlower = other->Speed() < rb->Speed();
    if (isSlower) Log("Police Cruiser: Vehicle ahead is moving slower.");
    if (isSlower && !isLaneChangeOnCooldown) {
        Log("Police Cruiser: Changing lanes to avoid vehicle.");
        if (!findingLane) FindClearLane();
    }
    // Aims 5 below the speed of the car ahead. Behind a car at 20, a cruiser at 25 gets a target
    // of 15 with throttle and brake both at 1. The throttle is released only once the target is
    // negative, which after truncation means a car ahead at 4 or less.
    targetSpeed = Truncate(other->Speed() - kFallBack);
    throttleInput = targetSpeed < 0 ? 0 : 1;
    brakeInput = isSlower || targetSpeed < 0 ? 1 : 0;
}

void Police_Brain::FindClearLane() {
    findingLane = true;
    // The probe is the same for every lane, so the first other one answers for all.
    const int other = currentLaneIndex == 0 ? 1 : 0;
    const auto hit = LookAhead();
    const bool isClear = other < std::ssize(laneArray) && hit && hit->collider->GetObject().tag != "Vehicle";
    Log("{}", isClear ? "Police Cruiser: Clear lane found." : "Police Cruiser: No clear lane found.");
    if (isClear) currentLaneIndex = other;
    findingLane = false;
    // Starts whether or not a lane was found, so a failed search is not repeated on the next
    // frame.
    LaneChangeCooldown();
}

Task<> Police_Brain::LaneChangeCooldown() {
    isLaneChangeOnCooldown = true;
    co_await Wait(static_cast<float>(GetRandom().Range(laneChangeCooldownLength, laneChangeCooldownLength + 2)));
    isLaneChangeOnCooldown = false;
}

Task<> Police_Brain::Survey() {
    constexpr float kInterval = 5;
    for (;;) {
        CastScanSphere();
        co_await Wait(kInterval);
    }
}

void Police_Brain::CastScanSphere() {
    // The lists are rebuilt from nothing each time, so cars that have left the radius drop out.
    nearbyPolice.clear();
    nearbyRacers.clear();
    targetRacers.clear();
    for (const Collider* collider : GetEngine().GetPhysics().OverlapSphere(GetObject().Position(), CAST_RADIUS)) {
        const Object& car = collider->GetObject();
        if (car.tag == "Police" && &car != &GetObject()) nearbyPolice.emplace_back(car.Get<Police_Brain>());
        if (!IsRacer(car)) continue;
        nearbyRacers.emplace_back(car.Get<EnginePhys_Main>());
        const RigidBody* body = collider->AttachedBody();
        // `back()` is the racer just added above, so the targets are always among the nearby
        // racers.
        if (body && body->Speed() > RACER_SPEED_LIMIT) targetRacers.push_back(nearbyRacers.back());
    }
}

// OnFrame calls this each frame, so values that other code gives these three fields last only
// until the next one.
void Police_Brain::SetCruisePerformance() {
    enginePhys->hpCurve = policeData->vehicleObject->stockHpCurve;
    enginePhys->horsepower = 500;
    enginePhys->maxRPM = 5000;
}

void Police_Brain::SetPursuitPerformance() {
    if (!currentTarget) return;
    enginePhys->hpCurve = currentTarget->hpCurve;
    enginePhys->horsepower = currentTarget->horsepower;
    enginePhys->maxRPM = currentTarget->maxRPM;
}

// Switching off only clears the flag. The task sees it when its pass ends, which lets Horn finish
// on 0 and Warning on Off.
void Police_Brain::Toggle(bool& isPlaying, Task<>& routine, Task<> (Police_Brain::*play)()) {
    isPlaying = !isPlaying;
    if (!isPlaying) return;
    // The last one may not have woken up yet to see that it was switched off.
    routine.Stop();
    routine = (this->*play)();
}

void Police_Brain::ToggleSiren() {
    Toggle(isSirenPlaying, siren, &Police_Brain::Siren);
    // The siren's task may sleep for the whole of delayBetweenSounds, so the sound is cut here at
    // once.
    if (!isSirenPlaying) SetPhase(SirenPhase::Off);
}

void Police_Brain::ToggleWarning() { Toggle(isWarnPlaying, warning, &Police_Brain::Warning); }

void Police_Brain::ToggleHorn() { Toggle(isHornPlaying, horn, &Police_Brain::Horn); }

void Police_Brain::SetPhase(SirenPhase phase) {
    sirenPhase = phase;
    SirenPhaseSwitch();
}

void Police_Brain::SirenPhaseSwitch() {
    constexpr float kIntensities[] = {SIREN_OFF_VALUE, SIREN_WAIL_VALUE, SIREN_YELP_VALUE, SIREN_PHASE_VALUE};
    // Crazy has no entry in the table and must return before the lookup. The entries follow the
    // order of the enum, so a new phase needs its value in the same place.
    if (sirenPhase == SirenPhase::Crazy) return;
    sirenEmitter->SetParameter("Intensity", kIntensities[static_cast<int>(sirenPhase)]);
}

Task<> Police_Brain::Siren() {
    while (isSirenPlaying) {
        PlayRandomSiren();
        co_await Wait(delayBetweenSounds);
    }
}

Task<> Police_Brain::Warning() {
    while (isWarnPlaying) {
        PlayRandomWarn();
        // This wait may be close to zero, but the second is at least 0.1 seconds, which keeps the
        // loop from spinning.
        co_await Wait(GetRandom().Range(0.0f, 0.2f));
        PlayRandomWarn();
        co_await Wait(GetRandom().Range(0.1f, 0.2f));
    }
    SetPhase(SirenPhase::Off);
}

Task<> Police_Brain::Horn() {
    while (isHornPlaying) {
        sirenEmitter->SetParameter("Horn", 1);
        co_await Wait(GetRandom().Range(0.2f, 1.0f));
        // Each pass ends with the horn released, so the loop cannot leave it sounding when the
        // flag is cleared.
        sirenEmitter->SetParameter("Horn", 0);
        co_await Wait(GetRandom().Range(0.0f, 0.2f));
    }
}

}  // namespace holeshot
