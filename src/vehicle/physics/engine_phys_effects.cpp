/*
 * Turns the engine model's figures into sound, smoke, exhaust flame and wheel poses. The engine's
 * emitter is built here from the car's template, while the turbo, blow-off, tire and nitrous
 * emitters are members that may be missing, so calls to them pass through null checks. The
 * per-step methods read throttle, revs, boost and burnout as the model last left them, and so
 * belong after or beside its update.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/gfx/particle_system.h"
#include "stores/cars/vehicle_object.h"
#include "vehicle/physics/engine_phys_main.h"
#include "vehicle/rendering/wheel_renderer.h"

namespace holeshot {
namespace {

// The opponent is quieter, so that players can hear their own revs.
constexpr float kOpponentEngineVolume = 0.5f;
constexpr float kOpponentTurboVolume = 0.3f;
constexpr float kTurboVolume = 0.6f;

/// A burnout weaker than this leaves no smoke.
constexpr float kSmokeThreshold = 0.2f;

void SetParameter(SoundEmitter* emitter, std::string_view name, float value) {
    if (emitter) emitter->SetParameter(name, value);
}

void SetAlpha(ParticleSystem* particles, float alpha) {
    if (particles) particles->startColor = kWhite.WithAlpha(alpha);
}

}  // namespace

void EnginePhys_Main::Init() {
    if (userType == UserType::Player || userType == UserType::DragRacer) SpawnEngineEmitter();
    if (!IsOnShow()) SetAlpha(smokePart, 0);
}

void EnginePhys_Main::SpawnEngineEmitter() {
    // Destroying stops it too, and a car that is rebuilt often collects no silent emitters.
    if (engineEmitter) engineEmitter->GetObject().DestroyNow();
    // The old emitter is already destroyed here, so a car in the menus, or one without its vehicle
    // object, is left with no engine sound.
    if (inMenus || !vehicleObject) return;
    GetObject().Instantiate([this](Object& sound) {
        sound.name = "EngineSound";
        engineEmitter = sound.Add<SoundEmitter>(vehicleObject->emitterTemplate);
    });
    engineEmitter->Play();
    InitSound();
}

void EnginePhys_Main::UpdateWheelPoses(const WheelCollider& collider, WheelRenderer* wheel) {
    if (!wheel) return;
    wheel->GetObject().SetPosition(collider.WorldPose().position);
    // In the menus the wheel is still placed on its collider, but it does not spin.
    if (inMenus) return;
    wheel->wheelRotation += WheelSpinRate(collider.Rpm()) * FrameTime();
    wheel->wheelRotationSpeed = collider.Rpm();
    wheel->UpdateMotionBlur();
}

void EnginePhys_Main::InitSound() {
    SetParameter(engineEmitter, "Throttle", 0);
    SetParameter(engineEmitter, "RPM", 0);
    SetParameter(turboEmitter, "Throttle", 0);
    SetParameter(turboEmitter, "Spool", 0);
    SetParameter(bovEmitter, "Throttle", 0);
    // 1 stands for full grip, the same value that SoundControl sends when there is no burnout.
    SetParameter(tireEmitter, "Traction", 1);
}

void EnginePhys_Main::SoundControl() {
    const bool isOpponent = userType == UserType::DragRacer;
    SetParameter(engineEmitter, "Throttle", throttleInput);
    SetParameter(engineEmitter, "RPM", optimalRpm);
    if (isOpponent) SetParameter(engineEmitter, "MasterVolume", kOpponentEngineVolume);
    // Without boost the turbo and blow-off keep the values they last had, zero after InitSound.
    if (boostMultiplier > 0) {
        SetParameter(turboEmitter, "Throttle", throttleInput);
        SetParameter(turboEmitter, "Spool", boostValueNormalized);
        SetParameter(turboEmitter, "MasterVolume", isOpponent ? kOpponentTurboVolume : kTurboVolume);
        SetParameter(bovEmitter, "Throttle", throttleInput);
    }
    SetParameter(tireEmitter, "Traction", Clamp01(1 - burnoutStrength));
}

void EnginePhys_Main::PlayBOV() {
    if (bovEmitter) bovEmitter->Play();
    SetParameter(bovEmitter, "Spool", spoolLevelCache);
}

void EnginePhys_Main::StartNitrousSound() {
    if (nosEmitter) nosEmitter->Play();
    SetNitrousSound(0, true);
}

void EnginePhys_Main::SetNitrousSound(float duration, bool active) {
    SetParameter(nosEmitter, "Duration", duration);
    SetParameter(nosEmitter, "Active", active ? 1 : 0);
}

void EnginePhys_Main::StopNitrousSound() {
    if (nosEmitter) nosEmitter->Stop();
}

void EnginePhys_Main::UpdateSmoke() {
    // A burnout of 0.5 gives an alpha of 0.3. Zero burnout needs no update, because a fading one
    // has already dropped below the threshold and cleared the smoke. With the clutch in, the last
    // alpha stays.
    if (burnoutStrength > 0 && clutchInput == 0) SetAlpha(smokePart, Clamp01(burnoutStrength - kSmokeThreshold));
}

void EnginePhys_Main::ExhaustFlame() {
    if (!isPlayer || !flameCore || !flameBody) return;
    const float heat = backfireSlider * Clamp(RevFraction(optimalRpm, maxRPM), 0, maxRPM);
    // The lifetimes set below come back in as input on the next call, so the particle systems
    // themselves carry the flame's state from step to step.
    const FlameLook look = NextFlameLook({.coreLife = flameCore->startLifetime, .bodyLife = flameBody->startLifetime},
                                         heat, throttleInput, isChangingGear);
    SetAlpha(flameCore, look.coreAlpha);
    SetAlpha(flameBody, look.bodyAlpha);
    flameCore->startLifetime = look.coreLife;
    flameBody->startLifetime = look.bodyLife;
}

}  // namespace holeshot
