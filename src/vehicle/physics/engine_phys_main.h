#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/tasks/task.h"
#include "vehicle/physics/drivetrain_math.h"

namespace holeshot {

class ParticleSystem;
class SoundEmitter;
class WheelRenderer;
struct VehicleObject;

enum class UserType { Player, StreetRacer, DragRacer, Traffic, Police, Truck, Simulation, IdleScene, DisplayCar };

/// The engine, gearbox and drivetrain of one car. It drives the player's car and the drag opponent; other cars use it
/// only to place their wheels and change lanes.
///
/// Speeds are in miles an hour, torques in pound-feet, and shift times and nitrous amounts in milliseconds.
/// The model is in engine_phys_main.cpp, what it does to the car in engine_phys_forces.cpp, and what is seen and
/// heard of it in engine_phys_effects.cpp.
class EnginePhys_Main final : public Component, public DrivetrainConstants {
public:
    /// The tire's circumference in inches.
    static constexpr float TIRE_DIAMATER_PI = 60;

    /// For the car's assembly to call once the figures are set: starts the engine's sound and clears the smoke.
    void Init();
    void SpawnEngineEmitter();

    void PressThrottle();
    void ReleaseThrottle();
    void PressBrake() { brakeInput = 1; }
    void ReleaseBrake() { brakeInput = 0; }
    void PressClutch() { clutchInput = 1; }
    void ReleaseClutch() { clutchInput = 0; }
    void PressGearUp();
    void PressGearDown();
    void ToggleNitrous();
    /// Shuts the bottle at once, with its hiss: for a car that is put back on the line.
    void StopNitrous();
    void LaneUp();
    void LaneDown();

    /// Lets go of brakes and clutch, and shoves the car off the line.
    void HandleDragLaunch();
    /// The gear changes at once; the drive is cut until the time is up.
    Task<> ChangeGear(int milliseconds, int direction);

    float CalculateBoost();
    void CalculateTraction();
    void CalculateBurnout();

    // Set by the car's template. The body and both colliders are needed; the rest may be missing.
    UserType userType = UserType::Player;
    Ref<RigidBody> rb;
    Ref<WheelCollider> frontWheelCollider, rearWheelCollider;
    Ref<WheelRenderer> frontWheelRenderer, rearWheelRenderer;
    Ref<SoundEmitter> turboEmitter, bovEmitter, tireEmitter, nosEmitter;
    Ref<ParticleSystem> flameCore, flameBody, smokePart;
    float idleRPM = 500;
    /// The revs that the limiter knocks off, and how many of them come back in a second.
    float bouncingFactor = 0;
    float bounceDecayRate = 0;
    /// The rear wheel's share of the drive.
    float distr = 1;
    float backfireSlider = 0.5f;
    float tireHeat = 1;
    /// The world z of each lane.
    std::vector<float> lanes;
    int currentLaneIndex = 0;
    bool canChangeLanes = false;
    bool canMove = true;
    bool inMenus = false;
    /// Only the player's car shows the exhaust flame.
    bool isPlayer = false;
    /// The shudder of the revs after a shift or a lift.
    float WOBBLE_MAGNITUDE = 0;
    float WOBBLE_SPEED = 0;
    float WOBBLE_DURATION = 0;

    // Fed by the car's assembly and by the race.
    const VehicleObject* vehicleObject = nullptr;
    float horsepower = 100;
    float maxRPM = 6000;
    /// Both over the share of `maxRPM`.
    AnimationCurve hpCurve, boostCurve;
    /// In percent.
    float boostMultiplier = 0;
    float tireGrip = 100;
    int shiftSpeed = 400;
    std::vector<float> gearRatios;
    float finalDrive = 0;
    float balanceTune = 0.5f;
    float nitrousPower = 500;
    float nitrousDuration = 2000;
    float nitrousCapacity = 2000;
    /// Nothing runs before this is set.
    bool wasInit = false;
    bool raceModeOn = false;
    bool raceStarted = false;
    /// Marks the drag opponent, though it is the user type that makes it shift.
    bool autoGears = false;
    /// 0 is first gear.
    int currentGear = 0;

    float throttleInput = 0;
    float brakeInput = 0;
    float clutchInput = 0;

    // Live values, for the gauges.
    float currentSpeedMPH = 0;
    float currentRPM = idleRPM;
    /// The revs that the engine is pulled towards, and that its sound follows.
    float optimalRpm = 0;
    float currentHorsepower = 0;
    float currentBoost = 1;
    float boostValueNormalized = 0;
    /// The boost at the last lift, which sets how loud the blow-off is.
    float spoolLevelCache = 0;
    float engineTorque = 0;
    float wheelTorque = 0;
    float availableTorque = 0;
    float currentGearMultFinalDrive = 0;
    float currentGearTopSpeed = 0;
    bool isChangingGear = false;
    bool isBouncing = false;
    float currentBounce = 0;
    float wobbleOffset = 0;
    bool nitrousOn = false;
    float tractionMod = 1;
    float tractionLoss = 1;
    float tractionCurrent = 1;
    float burnoutStrength = 0;
    float brakeHeat = 0;
    float torquePosOffset = 0;
    bool frontWheelContact = false, rearWheelContact = false;
    /// Degrees between the ground's normal and the car's forward direction.
    float frontWheelContactAngle = 0, rearWheelContactAngle = 0;
    /// Degrees by which the nose points up from that ground.
    float frontWheelContactAngleTargetDir = 0, rearWheelContactAngleTargetDir = 0;
    Vec3 targetForceDirectionFRONT{0}, targetForceDirectionREAR{0};
    Ref<SoundEmitter> engineEmitter;

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    bool IsDrivenByPlayer() const { return userType == UserType::Player && !inMenus; }
    bool IsOnShow() const { return userType == UserType::IdleScene || userType == UserType::DisplayCar; }
    int TopGear() const { return static_cast<int>(gearRatios.size()) - 1; }
    float TopSpeedAt(float ratio) const;

    void RunPlayerEngine();
    void RunOpponentEngine();
    void TorqueAndHorsepower();
    void CalculateTargetRPMBasedOnWheelSpeed();
    void RevBehaviour();
    void DragRacerGearing();
    void Shift(int direction);
    Task<> PerlinNoiseWobble();
    Task<> Nitrous();

    void CheckWheelContact();
    void HoldForRace();
    void LaneControl(float lanePosition, float laneChangeSpeed);
    void ApplyForces();
    void Coast();
    void Drive();
    void Brake();
    void ReleaseBrakes();
    void Push(Vec3 force, Vec3 position);
    void HoldBack(float push);
    void SetMotorTorques(float front, float rear);
    void SetBrakeTorques(float front, float rear);

    void UpdateWheelPoses(const WheelCollider& collider, WheelRenderer* wheel);
    void InitSound();
    void SoundControl();
    void PlayBOV();
    void StartNitrousSound();
    void SetNitrousSound(float duration, bool active);
    void StopNitrousSound();
    void UpdateSmoke();
    void ExhaustFlame();

    Task<> nitrous;
};

}  // namespace holeshot
