#include "engine/scene/clock.h"
#include "vehicle/physics/engine_phys_main.h"

namespace holeshot {
namespace {

constexpr float kRaceHoldDrag = 2;
constexpr float kCoastingDrag = 0.02f;
constexpr float kBrakingDrag = 0.1f;

/// At or below this speed, a car without throttle parks itself.
constexpr float kStandstillMPH = 5;
constexpr float kBrakeCoolingPerSecond = 0.1f;
/// How fast a car that may not move is drawn back to the origin.
constexpr float kRecallSpeed = 5;

/// The launch is this many pushes for each horsepower, all in one step.
constexpr float kLaunchPush = 100 * 20;

void ReadContact(const WheelCollider& wheel, Vec3 forward, bool& contact, float& angle, float& pitch) {
    contact = wheel.IsGrounded();
    angle = contact ? AngleBetween(wheel.GroundHit()->normal, forward) : 0;
    pitch = contact ? 90 - angle : 0;
}

}  // namespace

void EnginePhys_Main::HandleDragLaunch() {
    canMove = true;
    brakeInput = clutchInput = 0;
    SetBrakeTorques(0, 0);
    const Vec3 forward = GetObject().Forward();
    // One step's shove, which gives the same start however long the step is.
    const float stepShare = Clock::kDefaultPhysicsStep / PhysicsStep();
    Push(forward * horsepower * kLaunchPush * stepShare, GetObject().Position() + forward);
}

void EnginePhys_Main::CheckWheelContact() {
    const Vec3 forward = GetObject().Forward();
    ReadContact(*frontWheelCollider, forward, frontWheelContact, frontWheelContactAngle,
                frontWheelContactAngleTargetDir);
    ReadContact(*rearWheelCollider, forward, rearWheelContact, rearWheelContactAngle, rearWheelContactAngleTargetDir);
}

void EnginePhys_Main::HoldForRace() {
    clutchInput = brakeInput = raceStarted ? 0 : 1;
    if (!raceStarted) rb->drag = kRaceHoldDrag;
}

void EnginePhys_Main::LaneControl(float lanePosition, float laneChangeSpeed) {
    const Vec3 position = GetObject().Position();
    const Vec3 target = canMove ? Vec3(position.x, position.y, lanePosition) : Vec3(0, position.y, 0);
    GetObject().SetPosition(MoveTowards(position, target, (canMove ? laneChangeSpeed : kRecallSpeed) * PhysicsStep()));
}

void EnginePhys_Main::ApplyForces() {
    if (!canMove) {
        clutchInput = brakeInput = 1;
        SetBrakeTorques(MAX_BRAKE_TORQUE, MAX_BRAKE_TORQUE);
        return;
    }
    CalculateBurnout();

    if (clutchInput != 0) {
        // A wheel keeps its torque until it is told otherwise, and would go on pulling.
        SetMotorTorques(0, 0);
    } else if (throttleInput != 1) {
        Coast();
    } else if (currentSpeedMPH >= currentGearTopSpeed || isChangingGear) {
        SetMotorTorques(0, 0);
        rb->drag = kCoastingDrag;
    } else {
        Drive();
    }

    if (raceModeOn && !raceStarted) return;
    if (raceModeOn) brakeInput = 0;
    brakeInput == 1 ? Brake() : ReleaseBrakes();
}

void EnginePhys_Main::Coast() {
    HoldBack(CoastingPush(throttleInput, currentSpeedMPH));
    frontWheelCollider->motorTorque *= burnoutStrength;
    rearWheelCollider->motorTorque *= burnoutStrength;
    rb->drag = kCoastingDrag;
}

void EnginePhys_Main::Drive() {
    const Object& car = GetObject();
    const Vec3 forward = car.Forward();
    const float drive = availableTorque * throttleInput * tractionCurrent;
    const float pitch = rearWheelContactAngleTargetDir;
    targetForceDirectionFRONT = (frontWheelContact ? drive : 0) * (forward - 0.01f * pitch * car.Up());
    targetForceDirectionREAR = (rearWheelContact ? drive : 0) * forward;

    const float motor = MotorTorque(currentRPM, maxRPM);
    SetMotorTorques(motor * (1 - distr), motor * distr);
    Push(targetForceDirectionFRONT * (1 - distr), car.Position() + forward);
    Push(targetForceDirectionREAR * distr, rearWheelCollider->GetObject().Position() + Vec3(0, 0, torquePosOffset));
    rb->drag = 0;
    Push(-car.Up() * WheeliePush(pitch), frontWheelCollider->GetObject().Position());
}

void EnginePhys_Main::Brake() {
    if (!frontWheelContact) return;
    rb->drag = kBrakingDrag;
    const float torque = BrakeTorque(currentSpeedMPH);
    SetBrakeTorques(torque * distr, torque * (1 - distr));
    HoldBack(BrakePush(currentSpeedMPH));
    brakeHeat += Clamp01(EnginePhys_Heat::GenerateBrakeHeat(currentSpeedMPH, FrameTime()));
}

void EnginePhys_Main::ReleaseBrakes() {
    const bool isStanding = currentSpeedMPH <= kStandstillMPH && throttleInput == 0;
    if (isStanding) SetMotorTorques(0, 0);
    const float hold = isStanding && !raceModeOn ? StandstillBrakeTorque(burnoutStrength) : 0;
    SetBrakeTorques(hold, hold);
    brakeHeat = Clamp01(brakeHeat - kBrakeCoolingPerSecond * FrameTime());
}

void EnginePhys_Main::Push(Vec3 force, Vec3 position) {
    // The pushes were tuned as so much a second times a step of 0.02 s. Taking the step itself would count it twice,
    // once here and once as the force acts, and a run at a raised time scale would pull harder.
    rb->AddForceAtPosition(force * Clock::kDefaultPhysicsStep, position);
}

void EnginePhys_Main::HoldBack(float push) {
    // These pushes grow with the speed whichever way the car rolls, so they would run a stopped car away backwards.
    const Vec3 forward = GetObject().Forward();
    if (glm::dot(rb->velocity, forward) > 0) Push(-forward * push, frontWheelCollider->GetObject().Position());
}

void EnginePhys_Main::SetMotorTorques(float front, float rear) {
    frontWheelCollider->motorTorque = front;
    rearWheelCollider->motorTorque = rear;
}

void EnginePhys_Main::SetBrakeTorques(float front, float rear) {
    frontWheelCollider->brakeTorque = front;
    rearWheelCollider->brakeTorque = rear;
}

}  // namespace holeshot
