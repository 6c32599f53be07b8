/*
 * Drives a player's car along a flat road and checks what its engine model makes of the controls.
 * The fixture builds road and chassis, gives the motor round figures and lets the car settle for a
 * second. Tests then press pedals, let time run and compare the motor's fields and the body's
 * velocity with worked values. Travel is along x and lanes lie along z.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/gfx/particle_system.h"
#include "stores/cars/vehicle_object.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "vehicle/physics/car_chassis.h"
#include "vehicle/physics/engine_phys_drag_racer.h"

namespace holeshot {
namespace {

class EnginePhysTest : public EngineTest {
protected:
    EnginePhysTest() {
        scene.Add("Road", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(4000, 1, 40));
        motor.horsepower = 300;
        motor.tireGrip = 300;
        motor.hpCurve = {{0, 0.5f}, {1, 1}};
        motor.gearRatios = {3, 2, 1};
        motor.finalDrive = 3;
        motor.wasInit = true;
        Seconds(1);
    }

    float Speed() const { return motor.rb->velocity.x; }

    // Sets speed and gear directly, without a shift, and returns with the throttle still pressed.
    // By then half a second has passed, so the speed is no longer exactly the one given.
    void Rolling(float speed, int gear) {
        motor.rb->velocity = {speed, 0, 0};
        motor.currentGear = gear;
        motor.PressThrottle();
        Seconds(0.5f);
    }

    Object& car = scene.Add("Car", {0, 0.3f, 0});
    EnginePhys_Main& motor = BuildCarChassis(car, UserType::Player);
};

TEST_F(EnginePhysTest, PowerBoostAndNitrousBecomeTheDriveForce) {
    // A single key gives 0.5 at whatever revs the engine reaches, which keeps the expected power
    // independent of the curve's shape.
    motor.hpCurve = {{0, 0.5f}};
    motor.boostCurve = {{0, 0.5f}};
    motor.boostMultiplier = 40;
    motor.nitrousPower = 20;
    motor.PressClutch();
    motor.ToggleNitrous();
    motor.PressThrottle();
    Seconds(1);
    EXPECT_EQ(motor.currentRPM, 6000);
    // Half of 300 hp is 150. A boost of 0.5 times 40 adds 20 percent, making 180, and nitrous adds
    // its 20 unboosted: 200.
    EXPECT_NEAR(motor.currentHorsepower, 300 * 0.5 * 1.2 + 20, 0.01);
    // 200 hp at 6000 rpm is 175.07 lb-ft. First gear 3 times final drive 3 multiplies that by 9,
    // and 1.3558179 turns lb-ft into newton metres: about 2136.
    EXPECT_NEAR(motor.availableTorque, 200 * 5252 / 6000.0 * 9 * 1.3558179, 0.1);
    EXPECT_NEAR(Speed(), 0, 0.01f);

    // Without the tire's share, the drive force is all that acts.
    motor.rearWheelCollider->forwardFriction = motor.frontWheelCollider->forwardFriction = 0;
    motor.ReleaseClutch();
    // A frame need not contain a physics step, so this waits for the count to move and reads the
    // speed right after the first step.
    const int64_t before = engine.StepCount();
    while (engine.StepCount() == before) Frames();
    EXPECT_NEAR(Speed(), motor.availableTorque * 60 * 0.02 * 0.02 / motor.rb->mass, 1e-3);
}

TEST_F(EnginePhysTest, AGearEndsOnTheLimiterAndAShiftCutsTheDrive) {
    motor.PressGearDown();
    motor.PressThrottle();
    Seconds(8);
    EXPECT_NEAR(motor.currentSpeedMPH, 37.9f, 0.5f);
    float lowest = kInfinity, highest = 0;
    // The limiter makes the revs swing, so a single reading could fall anywhere between the
    // extremes.
    for (int i = 0; i < 30; ++i) {
        Frames();
        lowest = std::min(lowest, motor.optimalRpm);
        highest = std::max(highest, motor.optimalRpm);
    }
    EXPECT_EQ(highest, 6000);
    EXPECT_LT(lowest, 5800);

    const float before = Speed();
    motor.PressGearUp();
    Seconds(0.35f);
    motor.PressGearUp();
    EXPECT_EQ(motor.currentGear, 1) << "the second shift came during the first";
    EXPECT_LT(Speed(), before);
    EXPECT_NE(motor.wobbleOffset, 0);
    Seconds(1);
    EXPECT_GT(Speed(), before + 1);
    EXPECT_EQ(motor.wobbleOffset, 0);

    // Three ratios make index 2 the top gear: the first press goes from 1 to 2 and the second must
    // leave it there.
    for (int i = 0; i < 2; ++i) {
        motor.PressGearUp();
        Seconds(0.5f);
    }
    EXPECT_EQ(motor.currentGear, 2);
}

TEST_F(EnginePhysTest, TheClutchTakesAllDriveAway) {
    Rolling(20, 2);
    motor.PressClutch();
    Seconds(0.2f);
    const float before = Speed();
    Seconds(2);
    EXPECT_LE(Speed(), before);
}

TEST_F(EnginePhysTest, BrakingAndCoastingStopTheCarAndNeverReverseIt) {
    Rolling(30, 2);
    motor.ReleaseThrottle();
    motor.PressBrake();
    Seconds(15);
    EXPECT_NEAR(Speed(), 0, 0.05f);
    EXPECT_GT(motor.brakeHeat, 1);

    // A race has no standstill hold to catch it.
    motor.raceModeOn = motor.raceStarted = true;
    motor.rb->velocity = {3, 0, 0};
    Seconds(40);
    EXPECT_NEAR(Speed(), 0, 0.05f);
    EXPECT_EQ(motor.brakeHeat, 0);
}

TEST_F(EnginePhysTest, TheRaceHoldsTheCarUntilTheLaunch) {
    ParticleSystem& smoke = car.Add<ParticleSystem>();
    motor.smokePart = smoke;
    motor.Init();
    motor.raceModeOn = true;
    motor.PressThrottle();
    Seconds(4);
    EXPECT_NEAR(car.Position().x, 0, 0.01f);
    EXPECT_EQ(motor.burnoutStrength, 1);
    EXPECT_EQ(smoke.startColor.a, 0);

    motor.HandleDragLaunch();
    motor.raceStarted = true;
    // Read before time moves on, while the launch force of 12000 still waits for a physics step.
    EXPECT_NEAR(motor.rb->PendingForce().x, 100 * 20 * 300 * 0.02, 1);
    Seconds(1);
    EXPECT_GT(Speed(), 3);
    EXPECT_NEAR(smoke.startColor.a, 0.5f, 0.03f);
}

TEST_F(EnginePhysTest, NitrousDrainsQuicklyAndRefillsSlowly) {
    SoundEmitter& hiss = car.Add<SoundEmitter>();
    motor.nosEmitter = hiss;
    motor.ToggleNitrous();
    Seconds(1);
    EXPECT_NEAR(motor.nitrousCapacity, 1000, 20);
    EXPECT_NEAR(hiss.GetParameter("Duration"), 0.5f, 0.02f);
    EXPECT_EQ(hiss.GetParameter("Active"), 1);
    // About 1000 drains in a second, so the nitrous runs out after roughly two and switches itself
    // off. Refilling at about 100 a second, the remaining 10.2 seconds give some 1020, within the
    // tolerance.
    Seconds(1.2f);
    EXPECT_FALSE(motor.nitrousOn);
    EXPECT_EQ(hiss.GetParameter("Active"), 0);
    Seconds(10);
    EXPECT_NEAR(motor.nitrousCapacity, 1000, 30);
}

TEST_F(EnginePhysTest, ChangesLanesOnlyWhileMoving) {
    motor.lanes = {0, 3};
    motor.canChangeLanes = true;
    // The second press asks for a lane beyond the last and must not count. The choice is kept
    // while the car stands and carried out at about 5 m/s once it rolls: 2.5 after half a second,
    // then 3.
    motor.LaneUp();
    motor.LaneUp();
    Seconds(1);
    EXPECT_NEAR(car.Position().z, 0, 0.01f);
    Rolling(30, 2);
    EXPECT_NEAR(car.Position().z, 2.5f, 0.11f);
    Seconds(1);
    EXPECT_EQ(car.Position().z, 3);

    motor.canMove = false;
    Seconds(0.4f);
    EXPECT_LT(car.Position().z, 3);
    EXPECT_EQ(motor.rearWheelCollider->brakeTorque, 5000);
}

TEST_F(EnginePhysTest, BrokenFiguresNeverGiveAValueThatIsNotANumber) {
    const std::function<void()> breakages[] = {
        [&] { motor.currentGear = 9; },
        [&] { motor.currentGear = -3; },
        [&] { motor.idleRPM = motor.currentRPM = motor.optimalRpm = 0; },
        [&] { motor.maxRPM = 0; },
        [&] { motor.finalDrive = motor.nitrousDuration = 0; },
        [&] { motor.gearRatios.clear(); },
    };
    motor.canChangeLanes = true;
    motor.PressThrottle();
    // No breakage is undone before the next, so the later ones run on top of the earlier ones.
    for (const auto& breakage : breakages) {
        breakage();
        for (const UserType type : {UserType::DragRacer, UserType::Player}) {
            motor.userType = type;
            motor.ToggleNitrous();
            Seconds(0.5f);
            motor.PressGearUp();
            // One infinity or NaN among the terms spoils the whole sum, so a single check covers
            // all five.
            EXPECT_TRUE(std::isfinite(motor.currentRPM + motor.availableTorque + motor.tractionCurrent +
                                      motor.currentGearTopSpeed + car.Position().x));
        }
    }
}

TEST_F(EnginePhysTest, OneEngineSoundFollowsTheRevsAndNonePlaysInMenus) {
    VehicleObject model;
    model.emitterTemplate = "engine/four";
    motor.vehicleObject = &model;
    motor.Init();
    motor.Init();
    ASSERT_EQ(car.GetAllInChildren<SoundEmitter>().size(), 1u);
    EXPECT_EQ(motor.engineEmitter->event, "engine/four");
    Rolling(30, 2);
    EXPECT_NEAR(motor.engineEmitter->GetParameter("RPM"), motor.currentSpeedMPH * 52.8f, 30);
    EXPECT_EQ(motor.engineEmitter->GetParameter("Throttle"), 1);

    motor.inMenus = true;
    motor.Init();
    EXPECT_FALSE(car.GetInChildren<SoundEmitter>());
}

TEST_F(EnginePhysTest, TheOpponentDrivesAndShiftsByItself) {
    EnginePhys_Main& opponent = BuildCarChassis(scene.Add("Opponent", {0, 0.4f, 4}), UserType::DragRacer);
    opponent.horsepower = opponent.tireGrip = 400;
    Seconds(10);
    // Index 3 needs a fourth gear, so the opponent runs on its own default ratios, not the
    // player's three.
    EXPECT_GE(opponent.currentGear, 3);
    opponent.rb->velocity = {5, 0, 0};
    Seconds(1.5f);
    EXPECT_EQ(opponent.currentGear, 0);
}

TEST_F(EnginePhysTest, TheDragPusherFinishesOnceAndCanBeReset) {
    const LogCapture log;
    Object& sled = scene.Add("Sled", {0, 0.3f, 4});
    BuildRollingChassis(sled).body.mass = 1500;
    auto& pusher = sled.Add<EnginePhys_DragRacer>();
    pusher.distanceToFinish = 50;
    pusher.targetTime = 0;
    Seconds(5);
    // Out of time from the start: 1.33 m/s from the first shove, then the full 6 m/s².
    EXPECT_EQ(log.Count("Car has finished the race in 3.9"), 1);

    pusher.ResetRace();
    EXPECT_EQ(sled.Position().x, 0);
    Seconds(5);
    EXPECT_EQ(log.Count("Car has finished the race"), 2);
}

}  // namespace
}  // namespace holeshot
