#pragma once

#include "engine/physics/rigid_body.h"
#include "vehicle/physics/drivetrain_math.h"

namespace holeshot {

class VehicleData;

/// The bench's formulas.
class EngineMainCalc : public Component {
public:
    static float CalculateBoost(const AnimationCurve& boostCurve, float boostMultiplier, float currentRPM,
                                float maxRPM);
    static std::vector<float> CalculateGearRatios(std::vector<float> gears, float finalDrive);
    static float ThrottleStrengthBasedOnCurve(float throttleInput, const AnimationCurve& hpCurve, float currentRPM,
                                              float maxRPM) {
        return CalculateCurveHP(hpCurve, currentRPM, maxRPM) * throttleInput;
    }
    static float ClampRPM(float currentRPM, float idleRPM, float maxRPM) { return Clamp(currentRPM, idleRPM, maxRPM); }
};

/// The workshop's engine bench: a simpler engine and gearbox, worked from the keyboard, that pushes its body along
/// its right on a looping strip. No car of the game uses it.
class EngineMain : public EngineMainCalc {
public:
    void InputUpshift() { Shift(1); }
    void InputDownshift() { Shift(-1); }
    void InputThrottle();
    void InputBrake();
    /// Fills the two tables, at every 500 revs.
    void SimulateDyno();

    /// The bench pauses while this car is in a menu.
    Ref<VehicleData> vehicleData;
    AnimationCurve hpCurve, boostCurve, tractionCurve;
    float horsepower = 100;
    float idleRPM = 500;
    float maxRPM = 6000;
    /// How far the limiter flickers above `maxRPM`, and the seconds for which it stays either way.
    float redlineRange = 500;
    float redlineFrequency = 0.2f;
    /// In percent.
    float boostMultiplier = 0;
    std::vector<float> gearRatios{1};
    float finalDrive = 1;
    /// Shifts a second.
    float shiftSpeed = 5;
    float gripStock = 0.5f;
    float gripUpgrade = 0;
    float tireDiamaterPI = 70;
    float newtonMeter = DrivetrainConstants::NEWTON_TO_LB;
    /// What the stopwatch times to, while Space is held.
    float targetSpeed = 0;
    /// These stand in for held keys.
    bool throttlePressed = false, brakePressed = false;

    float throttleInput = 0, clutchInput = 0, brakeInput = 0;
    float maxModRPM = maxRPM;
    float currentRPM = idleRPM;
    float optimalRpm = 0;
    float currentHorsepower = 0, currentBoost = 0, engineTorque = 0, wheelTorque = 0;
    int currentGear = 0;
    bool isChangingGear = false;
    float currentGearMultFinalDrive = 1, currentGearTopSpeed = 0;
    std::vector<float> gearRatiosMod;
    float tractionRear = 1, tractionRearMod = 0;
    float currentSpeed = 0;
    float speedTimer = 0;
    int dataPoints = 20;
    std::vector<double> dataHp, dataTorque;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void ReadKeys();
    void RespondToRevs();
    void MakePower();
    void RunStopwatch();
    float PowerAt(float rpm) const { return horsepower * CalculateCurveHP(hpCurve, rpm, maxRPM); }
    float BoostAt(float rpm) const { return CalculateBoost(boostCurve, boostMultiplier / 100, rpm, maxRPM); }
    void Shift(int direction);
    Task<> FinishShift();
    Task<> FlickerLimiter();

    Ref<RigidBody> rb;
    Task<> shifting;
};

}  // namespace holeshot
