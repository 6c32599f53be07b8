/*
 * Puts traffic cars and a police cruiser on a bare road and checks how they follow, stop, change
 * lanes, wrap around and sound off, along with the controller that spawns traffic and the
 * functions that choose a siren phase. The fixture's helpers place taxis, obstacles, piers and a
 * cruiser at known positions and speeds, so the gaps can be worked out by hand. Tests then run the
 * session and read the components' fields, or call a method directly when frames in between would
 * disturb the numbers. CountFrames works at 60 frames a second, so 360 stands for six seconds.
 */
#include "scenes/highway/highway_cars.h"
#include "support/game_test.h"
#include "vehicle/car_templates.h"
#include "world/police/police_patrol.h"
#include "world/road/road_layers.h"
#include "world/traffic/traffic_controller.h"
#include "world/traffic/traffic_cues.h"

namespace holeshot {
namespace {

using namespace testing;

/// The game's own cars on a bare road, with lanes at z = 5, 0 and -5.
class TrafficTest : public GameTest {
protected:
    TrafficTest() { AddRoadCollider(scene.Root(), -3000, 3000).layer = kRoadLayer; }

    TrafficCar& AddTaxi(float x) {
        const auto build = [&](Object& car) { BuildLaneTraffic(car, session.GetGame().content->traffic.at(0), 1); };
        TrafficCar& car = *scene.Root().Instantiate(build, {x, kRideHeight, 0}).Get<TrafficCar>();
        // The order matters to the tests: index 0 is z = 5, index 1 is z = 0, where the taxi is
        // placed, and index 2 is z = -5.
        car.lanes = {5, 0, -5};
        return car;
    }

    /// Keeps its speed until something hits it.
    RigidBody& AddObstacle(Vec3 position, float speed, const char* tag = "Vehicle") {
        // Callers give a position at road level. Raised by 1, the box spans heights 0.5 to 1.5 and
        // clears the road, so with gravity off there is no friction to slow it.
        Object& car = scene.Add("Obstacle", position + kUp);
        car.tag = tag;
        car.layer = car.tag == "Vehicle" ? kOutlineLayer : kHullLayer;
        car.Add<BoxCollider>(Vec3(4, 1, 1.6f));
        auto& body = car.Add<RigidBody>();
        body.useGravity = false;
        body.velocity = kRight * speed;
        return body;
    }

    /// Under one lane, which a probe of that lane then finds clear.
    void AddPier(float x, float z) {
        // The box reaches from -3.5 to -2.5, too low for a car on the road to run into.
        Object& pier = scene.Add("Pier", {x, -3, z});
        pier.layer = kRoadLayer;
        pier.Add<BoxCollider>(Vec3(1, 1, 2));
    }

    Police_Brain& AddCruiser(RigidBody& player) {
        Object& car = scene.Add("Cruiser", {0, kRideHeight, 0});
        BuildCruiser(car, GetCatalogues(), GetCatalogues().police.policeObjects.at(0), 1, player.GetObject());
        // One frame runs before the brain is handed out, because some tests call its methods
        // directly.
        session.Frames();
        return *car.Get<Police_Brain>();
    }

    /// How many of the frames in that time `holds` for.
    int CountFrames(float seconds, auto holds) {
        int count = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            session.Frames();
            // The condition is asked once after each frame and adds 0 or 1. It may have side
            // effects, which one test uses to keep a second count.
            count += holds();
        }
        return count;
    }

    // Member initialisers run before the constructor body, so the empty scene is loaded by the
    // time the road collider is added to it.
    Scene& scene = LoadEmptyScene().GetScene();
};

TEST_F(TrafficTest, CruisesAtItsLimitOnItsWheels) {
    TrafficCar& car = AddTaxi(0);
    session.Seconds(8);
    EXPECT_NEAR(car.currentSpeed, car.speedLimitMax, 1.5f);
    EXPECT_NEAR(car.RPM, car.MaxRPM, 200);
    EXPECT_NEAR(car.GetObject().Position().y, kWheelRadius, 0.05f);
    // Wheels of this radius touch the road when their centres are that far above it, so the car
    // neither sinks in nor hovers.
    EXPECT_NEAR(car.GetObject().Find("Wheel")->Position().y, kWheelRadius, 0.02f);
}

TEST_F(TrafficTest, KeepsThePaceWhateverTheFrameRate) {
    const auto run = [&](int framesPerSecond, float seconds) {
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
            Engine& engine = GetEngine();
            // Frames are run by hand because the session's own run at 60 a second. The length of
            // the frame and the time at its end have to agree.
            engine.RunFrame(1.0f / framesPerSecond, engine.clock.Now() + 1.0 / framesPerSecond);
        }
    };
    std::vector<float> paces;
    // With a physics step of 0.02, a frame at 24 a second spans about two steps, while at 250 five
    // frames share one.
    for (const int framesPerSecond : {24, 30, 60, 250}) {
        TrafficCar& car = AddTaxi(0);
        // Gets the taxi up to speed first, so that only steady driving is measured.
        run(framesPerSecond, 5);
        const float from = car.GetObject().Position().x;
        run(framesPerSecond, 4);
        // Distance over the 4 seconds gives the speed, and dividing by the car's own limit turns
        // it into a share that can be compared between cars.
        paces.push_back((car.GetObject().Position().x - from) / 4 / car.speedLimitMax);
        car.GetObject().DestroyNow();
    }
    EXPECT_THAT(paces, Each(AllOf(Gt(0.9f), Lt(1.02f))));
    EXPECT_LT(std::ranges::max(paces) - std::ranges::min(paces), 0.01f) << PrintToString(paces);
}

TEST_F(TrafficTest, FallsBackBehindASlowerVehicle) {
    TrafficCar& car = AddTaxi(0);
    RigidBody& ahead = AddObstacle({14, 0, 0}, 0);
    // The limits fit five below the speed ahead, with a floor of zero: 12 gives 7, and 4 gives 0
    // instead of -1.
    for (const auto& [speed, limit] : {std::pair(12.0f, 7.0f), {4.0f, 0.0f}}) {
        ahead.velocity.x = speed;
        session.Frames();
        EXPECT_FLOAT_EQ(car.speedLimitCurrent, limit);
    }
    ahead.GetObject().SetPosition({14, 1, 5});
    session.Frames();
    EXPECT_EQ(car.speedLimitCurrent, car.speedLimitMax) << "the next lane is not in its way";
}

TEST_F(TrafficTest, StopsForAStandingCarAndHonksOnceAngry) {
    TrafficCar& car = AddTaxi(0);
    car.baseAggression = 60;
    const RigidBody& ahead = AddObstacle({30, 0, 0}, 0);
    const SoundEmitter& horn = *car.GetObject().Get<SoundEmitter>();
    // The first four seconds cover the approach and the stop, during which the driver must stay
    // patient.
    EXPECT_EQ(CountFrames(4, [&] { return car.honking; }), 0);
    EXPECT_LT(car.currentSpeed, 0.5f);
    // The obstacle is still at rest, so the taxi stopped without pushing it.
    EXPECT_EQ(ahead.Speed(), 0);
    EXPECT_NEAR(car.rend->material->GetFloat("_RLBrightness"), 1000, 1);
    // Ten seconds are 600 frames. The horn must sound for over a second in total, but not without
    // a pause.
    EXPECT_THAT(CountFrames(10, [&] { return horn.IsPlaying(); }), AllOf(Gt(60), Lt(600)));
}

TEST_F(TrafficTest, TakesTheFirstLaneThatIsClearAndSignalsOnlyIfItsKindAlwaysDoes) {
    // The taxi is held up by the car at 16 and finds z = 5, the first lane in the list, taken by
    // the one at 12. That leaves z = -5, where the pier stands underneath.
    AddObstacle({16, 0, 0}, 15);
    AddObstacle({12, 0, 5}, 15);
    AddPier(16, -5);
    TrafficCar& car = AddTaxi(0);
    EXPECT_EQ(CountFrames(1, [&] { return car.rend->material->GetFloat("_SLBrightness") > 0; }), 0);
    session.Seconds(2);
    // An exact match, because a finished lane change must end on the lane itself, not merely near
    // it.
    EXPECT_EQ(car.GetObject().Position().z, -5);
    EXPECT_TRUE(car.laneChangeCooldown);

    // The same car now signals, so the silence before came from this setting and not from a
    // missing light.
    car.blinkersOn = true;
    EXPECT_GT(CountFrames(2, [&] { return car.rend->material->GetFloat("_SLBrightness") > 0; }), 40);
    EXPECT_TRUE(car.blinkersFlag);
}

TEST_F(TrafficTest, TailLightsAreOnOrFullWhateverTheBraking) {
    TrafficCar& car = AddTaxi(0);
    const auto shows = [&](float brightness) { return car.rend->material->GetFloat("_RLBrightness") == brightness; };
    int braking = 0;
    // 500 is the light being on and 1000 is full. The 360 frames must each show one or the other,
    // so a value in between fails, and braking counts the full ones on the side.
    EXPECT_EQ(CountFrames(6,
                          [&] {
                              braking += shows(1000);
                              return shows(500) || shows(1000);
                          }),
              360);
    EXPECT_GT(braking, 0) << "it holds its speed with the brake";
}

TEST_F(TrafficTest, ATriggerClosesOnlyItsOwnSide) {
    Object& zone = scene.Add("Zone", {20, 1, 0});
    auto& triggers = zone.Add<RoadLaneTriggers>();
    // Centred on the zone at x = 20, this box covers x from -5 to 45 and so holds the taxi from
    // the start. The right one is shifted by 500, far out of its way.
    triggers.leftLanesBlockedCollider = zone.Add<BoxCollider>(Vec3(50, 1, 20));
    triggers.rightLanesBlockedCollider = zone.Add<BoxCollider>(Vec3(1), Vec3(500, 0, 0));
    triggers.leftLanesBlockedCollider->isTrigger = triggers.rightLanesBlockedCollider->isTrigger = true;
    TrafficCar& car = AddTaxi(0);
    session.Frames(4);
    // Sends the taxi towards z = 5, the left side. Inside the box it must stay at z = 0, and the
    // change goes through only after it has driven out.
    car.currentLane = 0;
    session.Seconds(1);
    EXPECT_FALSE(car.rightLaneBlocked);
    EXPECT_EQ(car.GetObject().Position().z, 0);
    session.Seconds(3);
    EXPECT_EQ(car.GetObject().Position().z, 5);
}

TEST_F(TrafficTest, WrapsAroundItsCentre) {
    struct Case {
        float centre, from, to;
    };
    // A car that passes the end lands exactly on the opposite one, without carrying the overshoot
    // along: -502 becomes 500, not 498. In the last case 1498 is 502 behind the centre at 2000, so
    // the car goes to 2500.
    for (const auto [centre, from, to] : {Case{0, 500.1f, -500}, {0, -502, 500}, {2000, 1498, 2500}}) {
        TrafficCar& car = AddTaxi(from);
        car.roadLength = 500;
        // The cases around 0 leave the centre unset, which must measure from the origin.
        if (centre != 0) car.centre = scene.Add("Centre", {centre, 0, 0});
        session.Frames();
        EXPECT_EQ(car.GetObject().Position().x, to);
        EXPECT_TRUE(car.rb->rotationLocks.z);
        // The car may sit right at the far end and drive on. The longer road keeps it from
        // wrapping again, which would lock the rotation anew before the check.
        car.roadLength = 600;
        session.Seconds(0.25);
        EXPECT_FALSE(car.rb->rotationLocks.z);
    }
}

TEST_F(TrafficTest, AWrapLandsClearOfTheCarsInItsLane) {
    AddObstacle({-500, 0, 0}, 0);
    AddObstacle({-492, 0, 0}, 0);
    AddObstacle({-500, 0, 5}, 0);
    TrafficCar& car = AddTaxi(500.1f);
    car.roadLength = 500;
    session.Frames();
    // The landing point -500 is occupied, and -480 leaves 12 to the obstacle at -492.
    EXPECT_EQ(car.GetObject().Position().x, -480);
}

TEST_F(TrafficTest, TheControllerSpawnsOnlyOnRoadAndReplacesWhatFalls) {
    auto& traffic = scene.Add("Traffic").Add<TrafficController>();
    traffic.trafficTemplates = {[&](Object& car) { BuildLaneTraffic(car, session.GetGame().content->traffic[0], 0); }};
    traffic.carLimit = 5;
    // A lane at z = 100 has no road under it, so spawning must come to nothing.
    traffic.lanes = {100};
    session.Frames(10);
    EXPECT_THAT(traffic.trafficActive, IsEmpty());

    traffic.lanes = {0};
    session.Frames(30);
    const Ref<Object> lost = traffic.trafficActive.at(0);
    // Dropped well below the road, the car counts as fallen.
    lost->SetPosition({0, -11, 0});
    session.Frames(10);
    // The reference turns false once its object is destroyed, and the five children show that a
    // new car took its place.
    EXPECT_FALSE(lost);
    EXPECT_EQ(traffic.GetObject().ChildCount(), 5);
}

TEST_F(TrafficTest, ACarFarFromTheCentreIsDrawnByNothingUntilItComesBack) {
    auto& traffic = scene.Add("Traffic").Add<TrafficController>();
    traffic.trafficTemplates = {[&](Object& car) { BuildLaneTraffic(car, session.GetGame().content->traffic[0], 0); }};
    traffic.carLimit = 1;
    traffic.roadLength = 1;
    traffic.lanes = {0};
    traffic.drawnReach = 70;
    Object& centre = scene.Add("Centre");
    traffic.centre = centre;
    session.Frames();
    Object& car = *traffic.trafficActive.at(0);
    const std::vector<Renderer*> renderers = car.GetAllInChildren<Renderer>();
    ASSERT_GT(renderers.size(), 1u);
    // One that its car switched off stays off when the car comes back.
    renderers.front()->SetEnabled(false);
    const auto drawn = [&] { return std::ranges::count_if(renderers, &Renderer::IsEnabled); };

    struct Case {
        float behind;
        std::ptrdiff_t drawn;
    };
    // Hidden past the reach, and shown again only a little inside it.
    const std::ptrdiff_t all = std::ssize(renderers) - 1;
    // The order of the cases matters. At 67 the car is within the reach of 70 but was hidden at
    // 75, so it stays hidden until 60. This gap keeps a car near the limit from flickering.
    for (const auto [behind, expected] : {Case{60, all}, {75, 0}, {67, 0}, {60, all}, {-75, 0}, {0, all}}) {
        // The car keeps moving, so the centre is placed anew from its present position each time.
        centre.SetPosition({car.Position().x - behind, 0, 0});
        session.Frames();
        EXPECT_EQ(drawn(), expected) << "with the centre " << behind << " behind";
    }
    EXPECT_FALSE(renderers.front()->IsEnabled());
}

TEST_F(TrafficTest, ACruiserAnswersTheCarAheadWithItsPedals) {
    struct Case {
        float speed, throttle, brake;
        int targetSpeed;
    };
    RigidBody& ahead = AddObstacle({15, 0, 0}, 20, "Traffic");
    Police_Brain& police = AddCruiser(ahead);
    // The target is five below the speed ahead, and the cruiser does 40. A target of 45 needs only
    // the throttle, 25 brings in the brake with the throttle still down, and -2 releases the
    // throttle too.
    for (const auto [speed, throttle, brake, targetSpeed] : {Case{50, 1, 0, 45}, {30, 1, 1, 25}, {3, 0, 1, -2}}) {
        police.rb->velocity = kRight * 40.0f;
        ahead.velocity = kRight * speed;
        police.ManageDriving();
        EXPECT_EQ(police.enginePhys->throttleInput, throttle) << speed;
        EXPECT_EQ(police.enginePhys->brakeInput, brake) << speed;
        EXPECT_EQ(police.targetSpeed, targetSpeed);
    }
    ahead.GetObject().SetPosition({-100, 1, 0});
    // Of the 420 frames counted, the cooldown should fill about five to six seconds and then end.
    EXPECT_THAT(CountFrames(7, [&] { return police.isLaneChangeOnCooldown; }), AllOf(Ge(295), Le(365)));
    EXPECT_GT(police.rb->Speed(), 25) << "it must come off the brake once the road is clear";
}

TEST_F(TrafficTest, TheSurveyTargetsOnlyRacersAboveTheLimit) {
    Police_Brain& police = AddCruiser(AddObstacle({-50, 0, 0}, 0, "Traffic"));
    // The first racer is in range at exactly 90, which is not above the limit, the second is just
    // over it, and the third is fast but out of range at 110. So two are nearby and one is a
    // target.
    for (const auto& [x, speed] : {std::pair(40.0f, 90.0f), {60.0f, 90.1f}, {110.0f, 95.0f}}) {
        AddObstacle({x, 0, 5}, speed, "Racer").GetObject().Add<EnginePhys_Main>();
    }
    session.Frames();
    police.CastScanSphere();
    EXPECT_EQ(police.nearbyRacers.size(), 2);
    ASSERT_EQ(police.targetRacers.size(), 1);
    // At 90.1 the racer covers about 1.5 in a frame, which the tolerance allows for.
    EXPECT_NEAR(police.targetRacers[0]->GetObject().Position().x, 60, 5);
    EXPECT_THAT(police.nearbyPolice, IsEmpty());
}

TEST_F(TrafficTest, ACruiserSoundsOffAtThePlayerAndFallsSilentAgain) {
    RigidBody& player = AddObstacle({0, 0, -5}, 35, "Player");
    Police_Brain& police = AddCruiser(player);
    const auto sounds = [&](const char* name) {
        return [&police, name] { return police.sirenEmitter->GetParameter(name) > 0; };
    };
    session.Seconds(1);
    EXPECT_EQ(CountFrames(6, sounds("Intensity")), 360) << "the siren, for speeding";

    player.velocity = Vec3(0);
    // Standing 45 ahead in the cruiser's own lane, the player is now an obstacle and no longer
    // speeding.
    player.GetObject().SetPosition({police.GetObject().Position().x + 45, 1, 0});
    EXPECT_THAT(CountFrames(2, sounds("Intensity")), AllOf(Gt(0), Lt(100))) << "chirps, for dawdling";
    EXPECT_GT(CountFrames(4, sounds("Horn")), 30) << "the horn, for standing in its way";
    // The cruiser must have stopped short of the player, not rammed it.
    EXPECT_EQ(player.Speed(), 0);

    player.GetObject().SetPosition({-100, 1, 0});
    // Gives sounds already under way time to end before silence is expected.
    session.Seconds(2);
    EXPECT_EQ(CountFrames(2, sounds("Horn")) + CountFrames(2, sounds("Intensity")), 0);
}

// The upper bound of a phase belongs to it: 0.4 is still Wail and 0.8 still Yelp, while 0.81 is
// Phase. The warning has its bounds at 0.25 and 0.5, and a draw of 1 gives Off.
TEST(SirenTest, ADrawOnABoundaryBelongsToTheLowerPhase) {
    using enum SirenPhase;
    EXPECT_THAT((std::array{SirenPhaseFor(0.4f), SirenPhaseFor(0.8f), SirenPhaseFor(0.81f)}),
                ElementsAre(Wail, Yelp, Phase));
    EXPECT_THAT((std::array{WarningPhaseFor(0.25f), WarningPhaseFor(0.5f), WarningPhaseFor(0.55f), WarningPhaseFor(1)}),
                ElementsAre(Wail, Yelp, Phase, Off));
}

}  // namespace
}  // namespace holeshot
