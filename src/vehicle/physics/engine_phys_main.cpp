/*
 * Models the engine and gearbox: pedal and shift calls set inputs or start timed tasks, and a
 * fixed chain then works out power, traction, revs and top speed. The player's chain runs in the
 * physics step just before the forces, the opponent's in the frame, so its forces use the latest
 * frame's torque. Order matters, since power and traction read the revs of the pass before and
 * RevBehaviour then replaces them. Cars of other user types skip the chain.
 */
#include "vehicle/physics/engine_phys_main.h"

#include "engine/base/log.h"

namespace holeshot {
namespace {

/// The limiter cuts in this far below the maximum.
constexpr float kLimiterMargin = 100;
/// Revs a second with the clutch in.
constexpr float kFreeRevRise = 10000;
constexpr float kFreeRevFall = 8000;
/// The share of the gap to the target that the revs close in a second.
constexpr float kRevResponse = 20;
constexpr float kShiftRevResponse = 40;

/// The opponent shifts up this far below a gear's top speed, and down this far below the lower gear's.
constexpr float kUpshiftMargin = 2;
constexpr float kDownshiftMargin = 10;

constexpr float kMillisecondsPerSecond = 1000;
constexpr float kNitrousRefillPerSecond = 100;
constexpr float kNitrousTailSeconds = 0.1f;

}  // namespace

void EnginePhys_Main::PressThrottle() {
    throttleInput = 1;
    spoolLevelCache = 0;
}

void EnginePhys_Main::ReleaseThrottle() {
    // Has to be stored before PlayBOV, which sends it to the blow-off sound.
    spoolLevelCache = boostValueNormalized;
    PlayBOV();
    throttleInput = 0;
    PerlinNoiseWobble();
}

void EnginePhys_Main::PressGearUp() {
    if (currentGear < TopGear()) Shift(+1);
}

void EnginePhys_Main::PressGearDown() {
    if (currentGear > 0) Shift(-1);
}

void EnginePhys_Main::ToggleNitrous() {
    nitrousOn = !nitrousOn;
    Log("{} nitrous", nitrousOn ? "Starting" : "Stopping");
    // Switching off needs no call: the running task sees the cleared flag on its next pass and
    // ends with its own tail.
    if (nitrousOn) nitrous = Nitrous();
}

void EnginePhys_Main::StopNitrous() {
    // A stopped task never reaches its own ending, so the lines below do that work in its place.
    nitrous.Stop();
    nitrousOn = false;
    SetNitrousSound(0, false);
    StopNitrousSound();
}

void EnginePhys_Main::LaneUp() {
    // std::ssize is signed, so with no lanes the bound is -1 and the index stays put.
    if (currentLaneIndex < std::ssize(lanes) - 1) ++currentLaneIndex;
}

void EnginePhys_Main::LaneDown() {
    if (currentLaneIndex > 0) --currentLaneIndex;
}

Task<> EnginePhys_Main::ChangeGear(int milliseconds, int direction) {
    isChangingGear = true;
    currentGear += direction;
    co_await Wait(milliseconds / kMillisecondsPerSecond);
    isChangingGear = false;
}

float EnginePhys_Main::CalculateBoost() {
    boostValueNormalized = boostCurve.Evaluate(RevFraction(currentRPM, maxRPM));
    // A factor on power, not a share: a curve value of 0.5 at 40 percent gives 1.2.
    return boostValueNormalized * boostMultiplier / 100 + 1;
}

void EnginePhys_Main::CalculateTraction() {
    tractionLoss = TractionLoss(currentRPM, optimalRpm);
    // A grip of 100 at a heat of 1 gives 20; a loss of 0.25 then leaves 15.
    tractionMod = tireGrip / 10 * (tireHeat + 1);
    tractionCurrent = tractionMod * (1 - tractionLoss);
    torquePosOffset = balanceTune * 1.8f + 0.2f;
}

void EnginePhys_Main::CalculateBurnout() {
    const bool isStraining = throttleInput == 1 && brakeInput == 1;
    // Fills in 2 s and fades in about 3.3 s. HoldForRace keeps the brake at 1 before the start, so
    // full throttle on the line builds a burnout.
    burnoutStrength = Clamp01(burnoutStrength + FrameTime() * (isStraining ? 0.5f : -0.3f));
}

void EnginePhys_Main::OnPhysicsStep() {
    if (!wasInit) return;
    if (IsDrivenByPlayer()) RunPlayerEngine();
    UpdateWheelPoses(*frontWheelCollider, frontWheelRenderer);
    UpdateWheelPoses(*rearWheelCollider, rearWheelRenderer);
    if (IsOnShow()) return;

    availableTorque = wheelTorque * NEWTON_TO_LB;
    if (canChangeLanes && currentLaneIndex >= 0 && currentLaneIndex < std::ssize(lanes)) {
        // Lane changes speed up with the car, 3 at 30 mph, and reach their limit of 5 at 50 mph. A
        // standing car does not move across.
        LaneControl(lanes[currentLaneIndex], Clamp(currentSpeedMPH * 0.1f, 0, 5));
    }
    // Comes before ApplyForces because it overrides the clutch and brake that the forces read.
    if (raceModeOn) HoldForRace();
    if (userType == UserType::DragRacer) throttleInput = 1;
    if (userType == UserType::DragRacer || IsDrivenByPlayer()) ApplyForces();
}

void EnginePhys_Main::OnFrame() {
    if (wasInit && userType == UserType::DragRacer) RunOpponentEngine();
}

float EnginePhys_Main::TopSpeedAt(float ratio) const {
    return EnginePhys_Gearing::CurrentGearTopSpeed(maxRPM, ratio, TIRE_DIAMATER_PI);
}

void EnginePhys_Main::RunPlayerEngine() {
    // An empty bottle of 2000 takes 20 s to refill.
    if (!nitrousOn && nitrousCapacity < nitrousDuration) nitrousCapacity += PhysicsStep() * kNitrousRefillPerSecond;
    SoundControl();
    CheckWheelContact();
    TorqueAndHorsepower();
    UpdateSmoke();
    ExhaustFlame();
    CalculateTraction();
    RevBehaviour();
    currentGearTopSpeed = TopSpeedAt(currentGearMultFinalDrive);
}

void EnginePhys_Main::RunOpponentEngine() {
    CheckWheelContact();
    TorqueAndHorsepower();
    SoundControl();
    UpdateSmoke();
    CalculateTraction();
    RevBehaviour();
    DragRacerGearing();
    // Still the old gear's figure in the frame of a shift, as the combined ratio is renewed on the
    // next pass. Shift refuses a second change while the first is under way.
    currentGearTopSpeed = TopSpeedAt(currentGearMultFinalDrive);
}

void EnginePhys_Main::TorqueAndHorsepower() {
    // Without ratios TopGear is -1, and std::clamp needs a lower bound no higher than the upper
    // one.
    if (gearRatios.empty()) return;
    // The car may have been swapped for one with fewer gears.
    currentGear = std::clamp(currentGear, 0, TopGear());
    currentGearMultFinalDrive = gearRatios[currentGear] * finalDrive;
    currentBoost = CalculateBoost();
    currentHorsepower = horsepower * CalculateCurveHP(hpCurve, currentRPM, maxRPM) * currentBoost;
    // Added after the boost, so boost does not multiply it: 400 horsepower at a curve value of 0.5
    // and a boost of 1.2 make 240, then 740 with 500 of nitrous.
    if (nitrousOn) currentHorsepower += nitrousPower;
    engineTorque = TorqueAt(currentHorsepower, currentRPM);
    wheelTorque = engineTorque * currentGearMultFinalDrive;
}

void EnginePhys_Main::CalculateTargetRPMBasedOnWheelSpeed() {
    currentSpeedMPH = rb->Speed() * kMphPerUnitSpeed;
    const float roadRevs =
        EnginePhys_Gearing::RevsAtSpeed(currentSpeedMPH, currentGearMultFinalDrive, TIRE_DIAMATER_PI);
    const float target = clutchInput == 0 ? roadRevs + maxRPM * burnoutStrength : currentRPM;
    optimalRpm = Clamp(target, idleRPM, maxRPM) * (1 + wobbleOffset);
    if (isBouncing) optimalRpm -= currentBounce;
}

void EnginePhys_Main::RevBehaviour() {
    CalculateTargetRPMBasedOnWheelSpeed();
    // With a maximum of 6000 this triggers at 5900. The knock-off is taken from the target on
    // later passes and shrinks until it is used up; a factor of 300 decaying at 1000 lasts 0.3 s.
    if (optimalRpm >= maxRPM - kLimiterMargin && !isBouncing) {
        optimalRpm = maxRPM;
        isBouncing = true;
        currentBounce = bouncingFactor;
    }
    if (isBouncing) {
        currentBounce -= bounceDecayRate * FrameTime();
        isBouncing = currentBounce > 0;
    }

    if (clutchInput != 0) {
        currentRPM += FrameTime() * (throttleInput == 1 ? kFreeRevRise : -kFreeRevFall);
    } else if (isChangingGear && currentRPM > optimalRpm) {
        currentRPM = Lerp(currentRPM, optimalRpm * (1 - 4 * tractionLoss), kShiftRevResponse * FrameTime());
    } else {
        currentRPM = Lerp(currentRPM, optimalRpm, kRevResponse * FrameTime());
    }
    currentRPM = Clamp(currentRPM, idleRPM, maxRPM);
}

void EnginePhys_Main::DragRacerGearing() {
    // Until its first frame has worked out a top speed, a standing car would seem to have reached it.
    if (gearRatios.empty() || currentGearTopSpeed == 0) return;
    // The two margins keep the gears from hunting: if first tops out at 40 mph, the car leaves it
    // at 38 and returns only below 30.
    if (currentSpeedMPH >= currentGearTopSpeed - kUpshiftMargin) {
        PressGearUp();
    } else if (currentGear > 0 &&
               currentSpeedMPH < TopSpeedAt(gearRatios[currentGear - 1] * finalDrive) - kDownshiftMargin) {
        PressGearDown();
    }
}

void EnginePhys_Main::Shift(int direction) {
    if (isChangingGear) return;
    ChangeGear(shiftSpeed, direction);
    PerlinNoiseWobble();
}

Task<> EnginePhys_Main::PerlinNoiseWobble() {
    for (float timer = WOBBLE_DURATION; timer > 0;) {
        // Noise from 0 to 1 becomes a swing from -1 to 1 that fades with the timer, to half
        // strength midway. A duration of 0 skips the loop and this division.
        wobbleOffset = (2 * PerlinNoise(Time() * WOBBLE_SPEED, 0) - 1) * (timer / WOBBLE_DURATION * WOBBLE_MAGNITUDE);
        timer -= FrameTime();
        co_await NextFrame();
    }
    wobbleOffset = 0;
}

Task<> EnginePhys_Main::Nitrous() {
    StartNitrousSound();
    for (float elapsed = 0; nitrousCapacity > 0 && nitrousOn;) {
        const float used = FrameTime() * kMillisecondsPerSecond;
        elapsed += used;
        SetNitrousSound(nitrousDuration > 0 ? elapsed / nitrousDuration : 0, true);
        // Capacity is spent in milliseconds, so a full 2000 lasts about 2 s.
        nitrousCapacity -= used;
        co_await NextFrame();
    }
    SetNitrousSound(0, false);
    co_await Wait(kNitrousTailSeconds);
    StopNitrousSound();
    nitrousOn = false;
}

}  // namespace holeshot
