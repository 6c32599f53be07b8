/*
 * Drives the player's car for kilometres through the highway scene, changing lanes at random, and
 * checks the world around it as it goes. Drive repeats stretches of 25 moves: DriveRecklessly
 * makes one move of 0.2 seconds, and both checks follow it, so a stretch lasts five seconds. After
 * a stretch it also looks at progress, traffic and the number of components.
 */
#include <fmt/core.h>

#include "engine/gfx/renderer.h"
#include "scenes/highway/highway_cars.h"
#include "support/game_test.h"
#include "world/road/highway_generator.h"
#include "world/traffic/traffic_controller.h"

namespace holeshot {
namespace {

class LongDriveTest : public GameTest {
protected:
    LongDriveTest() {
        LoadScene("Scene_Japan_Highway");
        session.Seconds(2);
        player = Find<VehicleData>().enginePhys;
    }

    float PlayerX() const { return player->GetObject().Position().x; }
    size_t ComponentCount() const { return player->GetScene().Root().GetAllInChildren<Component>().size(); }

    /// Flat out, and into any lane without looking.
    void DriveRecklessly() {
        player->PressThrottle();
        if (player->currentRPM > player->maxRPM * 0.9f) player->PressGearUp();
        // The two marks are a factor of two apart, so an upshift that costs less than half the
        // revs is not undone by the next call.
        if (player->currentRPM < player->maxRPM * 0.45f) player->PressGearDown();
        if (dice.Range(0, 12) == 0) dice.Range(0, 2) ? player->LaneUp() : player->LaneDown();
        const float before = player->rb->Speed();
        session.Seconds(0.2);
        // A loss of more than 4 within 0.2 seconds, a rate of over 20 per second, counts as one
        // crash.
        crashes += player->rb->Speed() < before - 4;
    }

    /// Written so that a value that is not a number fails too.
    void CheckEveryCar() {
        for (const RigidBody* body : player->GetScene().Root().GetAllInChildren<RigidBody>()) {
            const Object& car = body->GetObject();
            const Vec3 position = car.Position();
            SCOPED_TRACE(fmt::format("{} at {}, {}, {}", car.name, position.x, position.y, position.z));
            // A comparison with NaN is false, so these assertions fail on it, where a test for
            // "not too far" by negation would pass.
            ASSERT_LT(std::abs(position.x - PlayerX()), kTrafficReach + 1);
            ASSERT_THAT(position.y, testing::AllOf(testing::Gt(0), testing::Lt(1.5f)));
            ASSERT_LT(std::abs(position.z), 8);
            ASSERT_GT(car.Up().y, 0.95f);
            ASSERT_LT(body->Speed(), 200);
        }
    }

    void CheckRoadIsShown() {
        const auto& pieces = Find<HighwayGenerator>().roadList;
        ASSERT_LE(pieces.size(), 65);
        for (const float x : {PlayerX() - 25, PlayerX(), PlayerX() + 45}) {
            const auto after = std::ranges::find_if(pieces, [&](Object* piece) { return piece->Position().x > x; });
            // The piece under x is the one before the first that starts beyond it. If the first
            // piece already starts beyond x, or the list is empty, there is none before it and
            // after[-1] would be out of bounds.
            ASSERT_NE(after, pieces.begin());
            ASSERT_TRUE(after[-1]->IsActive());
        }
    }

    void Drive(float distance) {
        const size_t componentsAtFirst = ComponentCount();
        int samples = 0, inCompany = 0;
        for (float lastX = PlayerX(); PlayerX() < distance; ++samples) {
            for (int i = 0; i < 25; ++i) {
                DriveRecklessly();
                ASSERT_NO_FATAL_FAILURE(CheckEveryCar());
                ASSERT_NO_FATAL_FAILURE(CheckRoadIsShown());
            }
            // The exchange has run by the time the message is built, so lastX prints where the car
            // is now.
            ASSERT_GT(PlayerX() - std::exchange(lastX, PlayerX()), 10) << "stuck at " << lastX;
            const auto& cars = Find<TrafficController>().trafficActive;
            ASSERT_EQ(cars.size(), 50);
            // Cars and road pieces come and go during the drive, so the count may vary, but growth
            // past one and a half times the start means that they pile up.
            ASSERT_LT(ComponentCount(), componentsAtFirst * 3 / 2);
            inCompany +=
                std::ranges::any_of(cars, [&](Object* c) { return std::abs(c->Position().x - PlayerX()) < 100; });
        }
        EXPECT_GT(inCompany, samples * 3 / 4);
        // A drive without collisions would not have put the checks to the test.
        EXPECT_GT(crashes, 5);
    }

    Ref<EnginePhys_Main> player;
    // The fixed seed gives the same sequence of draws on each run.
    Random dice{3};
    int crashes = 0;
};

TEST_F(LongDriveTest, TheStarterCarCrashesItsWayThroughTraffic) { Drive(4'000); }

TEST_F(LongDriveTest, AVeryFastCarKeepsItUpForTwentyKilometres) {
    player->horsepower = 1200;
    player->tireGrip *= 3;
    player->finalDrive *= 0.55f;
    Drive(20'000);
}

}  // namespace
}  // namespace holeshot
