/*
 * Runs a keyboard-driven engine bench. Outside the menus, each frame turns keys into pedals, pulls
 * the revs towards the road speed, and works out boost, power and torque from them; the physics
 * step then spends the stored wheel torque as a push. The revs use the combined ratio that the
 * power step stored a frame earlier, so a shift reaches them one frame late. Separate tasks move
 * the rev ceiling and time the shifts.
 */
#include "vehicle/physics/engine_main.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {
namespace {

constexpr float kPedalRise = 0.2f, kPedalFall = 0.1f, kPedalThreshold = 0.1f;
constexpr float kStripEnd = 250;
constexpr int kDynoStep = 500;

}  // namespace

float EngineMainCalc::CalculateBoost(const AnimationCurve& boostCurve, float boostMultiplier, float currentRPM,
                                     float maxRPM) {
    // BoostAt passes the multiplier as a fraction, so 20 percent and a curve value of 0.5 give
    // 0.1; a curve above 1 is held at 0.2 and one below 0 gives none.
    return Clamp(boostCurve.Evaluate(RevFraction(currentRPM, maxRPM)) * boostMultiplier, 0, boostMultiplier);
}

std::vector<float> EngineMainCalc::CalculateGearRatios(std::vector<float> gears, float finalDrive) {
    // The vector came in by value, so the caller's ratios stay free of the final drive: {3, 2}
    // with 4 gives {12, 8}.
    for (float& gear : gears) gear *= finalDrive;
    return gears;
}

void EngineMain::OnStart() {
    rb = GetObject().Get<RigidBody>();
    horsepower = 700;
    FlickerLimiter();
}

void EngineMain::OnFrame() {
    if (!vehicleData->inMenus) {
        ReadKeys();
        RespondToRevs();
        MakePower();
        // This older model reckons the top speed and the wheel torque from the gear alone, without the final drive.
        currentGearTopSpeed =
            EnginePhys_Gearing::CurrentGearTopSpeed(maxRPM, gearRatios.at(currentGear), tireDiamaterPI);
        RunStopwatch();
        // ReadKeys adds 0.2 for a held W and this takes 0.1 back, a net 0.1 a frame, so the held
        // key settles at 0.9 between frames.
        throttleInput = Clamp01(throttleInput - kPedalFall);
        brakeInput = Clamp01(throttleInput - kPedalFall);
    }
    if (GetObject().Position().x > kStripEnd) GetObject().SetPosition({-kStripEnd, 0, 0});
}

void EngineMain::ReadKeys() {
    const Input& input = GetEngine().input;
    throttleInput = Clamp01(throttleInput + (input.IsHeld(Key::W) || throttlePressed ? kPedalRise : -kPedalFall));
    brakeInput = input.IsHeld(Key::S) || brakePressed ? Clamp01(throttleInput + kPedalRise) : 0;
    if (input.WasPressed(Key::Q)) InputDownshift();
    if (input.WasPressed(Key::E)) InputUpshift();
    clutchInput = input.IsHeld(Key::LeftShift) ? 1 : 0;
}

void EngineMain::RespondToRevs() {
    // The combined ratio divides the curve's grip, so short gears hold less: a curve value of 0.8
    // at a ratio of 20 gives 0.4, and the stock 0.5 raises that to 0.9.
    const float curveGrip = tractionCurve.Evaluate(RevFraction(currentRPM, maxRPM)) / (currentGearMultFinalDrive / 10);
    tractionRear = Clamp01(curveGrip + gripStock + gripUpgrade);
    tractionRearMod = 1 - tractionRear;
    currentSpeed = rb->Speed() * 2;
    optimalRpm = idleRPM + EnginePhys_Gearing::RevsAtSpeed(currentSpeed, currentGearMultFinalDrive, tireDiamaterPI);

    const auto pullTowards = [this](float target, float rate) {
        // With shiftSpeed 5, a rate of 5 and a frame of 0.02 s, the weight is 0.5, half the gap.
        currentRPM = Lerp(currentRPM, target - redlineRange, shiftSpeed * rate * FrameTime());
    };
    if (clutchInput > kPedalThreshold) {
        currentRPM += FrameTime() * (throttleInput > 0.5f ? 15000.0f : -8000.0f);
    } else if (clutchInput < kPedalThreshold) {
        isChangingGear ? pullTowards(optimalRpm, 5) : pullTowards(optimalRpm * (tractionRear + 1), 15);
        if (optimalRpm < currentRPM) pullTowards(optimalRpm, 30);
    }
    currentRPM = ClampRPM(currentRPM, idleRPM, maxModRPM);
}

void EngineMain::MakePower() {
    gearRatiosMod = CalculateGearRatios(gearRatios, finalDrive);
    currentGearMultFinalDrive = gearRatiosMod.at(currentGear);
    currentBoost = throttleInput > kPedalThreshold ? BoostAt(currentRPM) : 0;
    currentHorsepower = PowerAt(currentRPM) * (1 + currentBoost);
    engineTorque = TorqueAt(currentHorsepower, currentRPM);
    wheelTorque = engineTorque * gearRatios.at(currentGear);
}

void EngineMain::RunStopwatch() {
    if (!GetEngine().input.IsHeld(Key::Space)) {
        speedTimer = 0;
    } else if (currentSpeed < targetSpeed) {
        speedTimer += FrameTime();
    } else {
        Log("Target speed of {} reached in {} seconds", targetSpeed, speedTimer);
    }
}

void EngineMain::OnPhysicsStep() {
    constexpr float kSlowing = 0.99f, kCrawl = 10, kEngineBraking = 50;
    if (throttleInput > kPedalThreshold && currentSpeed < currentGearTopSpeed && !isChangingGear &&
        clutchInput < kPedalThreshold) {
        rb->AddForce(GetObject().Right() * (throttleInput * wheelTorque * newtonMeter * tractionRear * 2));
    }
    if (GetEngine().input.IsHeld(Key::S)) rb->velocity *= kSlowing;
    if (currentSpeed < kCrawl) rb->velocity *= kSlowing;
    rb->AddForce(rb->velocity * ((1 - throttleInput) * -kEngineBraking));
}

void EngineMain::InputThrottle() {
    Log("Throttle pressed");
    throttleInput = Clamp01(throttleInput + kPedalRise);
}

void EngineMain::InputBrake() {
    Log("Brake pressed");
    brakeInput = Clamp01(throttleInput + kPedalRise);
}

void EngineMain::Shift(int direction) {
    if (!FindAt(gearRatios, currentGear + direction)) return;
    currentGear += direction;
    // An earlier shift still waiting would otherwise clear isChangingGear in the middle of this
    // one.
    shifting.Stop();
    shifting = FinishShift();
}

Task<> EngineMain::FinishShift() {
    isChangingGear = true;
    // Takes about 1 / shiftSpeed seconds, so 0.2 s at 5.
    for (float progress = 0; progress < 1; progress += shiftSpeed * FrameTime()) co_await NextFrame();
    isChangingGear = false;
}

Task<> EngineMain::FlickerLimiter() {
    for (bool raised = false;; raised = !raised) {
        maxModRPM = maxRPM + (raised ? redlineRange : 0);
        co_await Wait(redlineFrequency + 0.02f);
    }
}

void EngineMain::SimulateDyno() {
    // The count is cut to whole steps: 6400 revs give 12 points, the last at 6000. Starting at
    // point 1 leaves out 0 revs.
    dataPoints = Truncate(maxRPM) / kDynoStep;
    dataHp.clear();
    dataTorque.clear();
    for (int point = 1; point <= dataPoints; ++point) {
        const auto rpm = static_cast<float>(point * kDynoStep);
        const float power = PowerAt(rpm) * (1 + BoostAt(rpm));
        dataHp.push_back(power);
        dataTorque.push_back(TorqueAt(power, rpm));
    }
}

}  // namespace holeshot
