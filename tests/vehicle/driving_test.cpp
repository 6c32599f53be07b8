/*
 * Drives cars down a straight strip and holds their times, ratings and prices against each other.
 * Race() writes a record into the player's current car, builds the car from it and lets RunStrip()
 * do the driving; RaceOpponent() does the same for an opponent with a given power and grip. Both
 * destroy the car at the end, so the next run finds the lane empty. As all times come from
 * RunStrip(), a change to how it drives can move every one of them.
 */
#include <fmt/core.h>

#include "support/game_test.h"
#include "vehicle/car_templates.h"

// The balance of the game: real cars from the catalogues, driven down the strip.

namespace holeshot {
namespace {

constexpr int kStarter = 14;
constexpr int kBestGrade = 3;
constexpr float kLane = -6;

// Ties each kind of bolt-on to the record field that holds its ID, so that loops can fit any of
// them through `car.*field`. Engine and induction are not listed, as they come from catalogues of
// their own.
constexpr std::pair<BoltOnSlot, int Vehicle::*> kSlots[] = {
    {BoltOnSlot::Intake, &Vehicle::IntakeID},
    {BoltOnSlot::BrakeDisk, &Vehicle::BrakeDiskID},
    {BoltOnSlot::Caliper, &Vehicle::BrakeCaliperID},
    {BoltOnSlot::Nitrous, &Vehicle::NitrousID},
    {BoltOnSlot::Piston, &Vehicle::PistonID},
    {BoltOnSlot::Headers, &Vehicle::HeadersID},
    {BoltOnSlot::Clutch, &Vehicle::ClutchID},
    {BoltOnSlot::Intercooler, &Vehicle::IntercoolerID},
    {BoltOnSlot::Ecu, &Vehicle::EcuID},
    {BoltOnSlot::Suspension, &Vehicle::SpringID},
    {BoltOnSlot::Exhaust, &Vehicle::ExhaustID},
    {BoltOnSlot::Weight, &Vehicle::WeightKitID},
    {BoltOnSlot::Tires, &Vehicle::TiresID},
};

// How a run is driven. Nitrous is opened once, as soon as the gear is at least nitrousGear, so a
// value of 0 does not wait for first gear. The distance is in metres.
struct Driver {
    bool shifts = true;
    bool revsOnTheLine = true;
    int nitrousGear = 1;
    float distance = 400;
};

// RunStrip() leaves the rating at 0 and Race() fills it in; for an opponent it stays 0. The pitch
// is in degrees.
struct Result {
    int rating = 0;
    float seconds = 0;
    float steepestPitch = 0;
};

class DrivingTest : public GameTest {
protected:
    DrivingTest() { AddRoadCollider(root, -50, 1000); }

    Vehicle Stock(int model) { return NewCar(GetCatalogues().vehicles[model], "Test"); }

    const BoltOnObject& BoltOnFor(BoltOnSlot slot, int grade) {
        for (const BoltOnObject& part : GetCatalogues().boltOns.objects) {
            if (part.canBuy && part.boltOnSlot == slot && part.stage == grade) return part;
        }
        throw std::runtime_error("no bolt-on of that grade is sold");
    }

    Vehicle FullBuild(int model) {
        Vehicle car = Stock(model);
        // The last entry is taken as the best one, which rests on both catalogues being sorted;
        // the climb through them further down checks this on the starter.
        car.EngineID = GetCatalogues().engines.Count() - 1;
        car.InductionID = GetCatalogues().induction.Count() - 1;
        for (const auto& [slot, field] : kSlots) car.*field = BoltOnFor(slot, kBestGrade).data.Id;
        return car;
    }

    Result Race(const Vehicle& record, Driver driver = {}) {
        // The player's car is dressed from the current record, so this has to be written before
        // the car is set up.
        CurrentCar() = record;
        Object& car = root.Instantiate([&](Object& made) { BuildPlayerCar(made, hub, UserType::Player); });
        VehicleData& data = *car.Get<VehicleData>();
        data.Init();
        Result result = RunStrip(*data.enginePhys, driver);
        // Has to be read before DestroyNow(), which takes `data` away with the car.
        result.rating = data.rating;
        car.DestroyNow();
        return result;
    }

    Result RaceOpponent(float horsepower, float grip, float distance) {
        Object& car = root.Instantiate([&](Object& made) { BuildOpponentCar(made, GetCatalogues()); });
        auto& data = *car.Get<VehicleDataDragRacer>();
        data.enginePhys->horsepower = horsepower;
        data.enginePhys->tireGrip = grip;
        data.Init();
        const Result result = RunStrip(*data.enginePhys, {.shifts = false, .distance = distance});
        car.DestroyNow();
        return result;
    }

    /// Every run also checks that the car stays on its wheels, on the road and in its lane.
    Result RunStrip(EnginePhys_Main& motor, Driver driver) {
        Object& car = motor.GetObject();
        car.SetPosition({0, 0.8f, kLane});
        motor.raceModeOn = true;
        // The four seconds let the car drop from 0.8 onto its wheels and, with the throttle
        // pressed, bring up the revs. Without this press the one below is the first, and the
        // launch starts from idle.
        if (driver.revsOnTheLine) motor.PressThrottle();
        session.Seconds(4);
        motor.PressThrottle();
        motor.HandleDragLaunch();
        motor.raceStarted = true;

        Result result;
        float lowest = kInfinity;
        bool nitrousLeft = motor.userType == UserType::Player;
        const int64_t start = GetEngine().StepCount();
        // A car that never arrives is given up after 60 seconds, so that the run ends instead of
        // hanging.
        while (car.Position().x <= driver.distance && result.seconds < 60) {
            // Shifts just short of the gear's limit: with a top speed of 100 in this gear, that is
            // at 96.
            if (driver.shifts && motor.currentSpeedMPH >= motor.currentGearTopSpeed * 0.96f) motor.PressGearUp();
            // The exchange is reached only once the gear is high enough, and then clears the flag.
            // Without it the toggle would be called again in every later frame.
            if (motor.currentGear >= driver.nitrousGear && std::exchange(nitrousLeft, false)) motor.ToggleNitrous();
            session.Frames();
            // Time is counted in physics steps, so it does not depend on how many of them a frame
            // holds.
            result.seconds = static_cast<float>(GetEngine().StepCount() - start) * Clock::kDefaultPhysicsStep;
            result.steepestPitch = std::max(result.steepestPitch, AngleBetween(car.Up(), kUp));
            lowest = std::min(lowest, car.Position().y);
        }
        // Back to the moment of crossing, so that a small gain is not lost between two steps.
        result.seconds -= (car.Position().x - driver.distance) / motor.rb->Speed();

        EXPECT_LT(result.steepestPitch, 45);
        EXPECT_GT(lowest, 0.15f);
        EXPECT_TRUE(motor.frontWheelContact && motor.rearWheelContact);
        // Exact equality: nothing may push the car sideways at all, while its heading below has a
        // small tolerance.
        EXPECT_EQ(car.Position().z, kLane);
        EXPECT_NEAR(car.Right().z, -1, 1e-4);
        return result;
    }

    PersistentPlayer& hub = LoadEmptyScene();
    Object& root = hub.GetScene().Root();
};

TEST_F(DrivingTest, TheStarterIsModestAndNeedsItsGears) {
    const float seconds = Race(Stock(kStarter)).seconds;
    EXPECT_GT(seconds, 15);
    EXPECT_LT(seconds, 19);
    EXPECT_GT(Race(Stock(kStarter), {.shifts = false}).seconds, seconds + 5);
}

TEST_F(DrivingTest, StockCarsGetQuickerAndDearerWithTheirRating) {
    struct Row {
        const VehicleObject* model;
        Result result;
    };
    std::vector<Row> rows;
    for (int id = 1; id < GetCatalogues().vehicles.Count(); ++id) {
        SCOPED_TRACE(id);
        rows.push_back({&GetCatalogues().vehicles[id], Race(Stock(id))});
    }
    // Once sorted, each car is held against its neighbour. The checks are strict, so two models
    // with the same time or the same value fail.
    std::ranges::sort(rows, {}, [](const Row& row) { return row.result.rating; });
    EXPECT_LT(rows.front().result.rating, 300) << "tier D";
    EXPECT_GE(rows.back().result.rating, 600) << "tier S";
    EXPECT_LT(rows.back().result.rating, 750) << "tier S";
    for (size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].model->data.Id);
        EXPECT_LT(rows[i].result.seconds, rows[i - 1].result.seconds);
        EXPECT_GT(rows[i].model->Value(), rows[i - 1].model->Value());
    }
}

TEST_F(DrivingTest, FullBuildsReachTierXAndSurviveTheWildestLaunch) {
    float best = kInfinity;
    for (int id = 1; id < GetCatalogues().vehicles.Count(); ++id) {
        SCOPED_TRACE(id);
        Vehicle car = FullBuild(id);
        const Result result = Race(car);
        EXPECT_GE(result.rating, 900);
        EXPECT_LT(result.seconds, 9.2f);
        EXPECT_LT(result.steepestPitch, 10);
        best = std::min(best, result.seconds);

        // The drive force is greatest at idle, and nitrous adds all its power there.
        car.NosPressure = 1;
        // The result is dropped; this run counts through the checks in RunStrip(), where the pitch
        // limit is 45 rather than 10.
        Race(car, {.revsOnTheLine = false, .nitrousGear = 0});
    }
    EXPECT_GT(best, 5.8f);
    EXPECT_LT(best, 8.5f);
}

TEST_F(DrivingTest, FullyBuiltTheDearerModelIsQuickerOverBothDistances) {
    std::vector<const VehicleObject*> models;
    for (int id = 1; id < GetCatalogues().vehicles.Count(); ++id) models.push_back(&GetCatalogues().vehicles[id]);
    std::ranges::sort(models, {}, [](const VehicleObject* model) { return model->Value(); });
    for (const float distance : {400.0f, 800.0f}) {
        // Holds the time of the next cheaper model. Starting from infinity lets the cheapest one
        // pass, and each dearer one then has to gain more than 0.05 seconds.
        float before = kInfinity;
        for (const VehicleObject* model : models) {
            SCOPED_TRACE(fmt::format("{} over {} m", model->data.Name, distance));
            const float seconds = Race(FullBuild(model->data.Id), {.distance = distance}).seconds;
            // By three frames at least, or on the result screen the dearer car is barely ahead.
            EXPECT_LT(seconds, std::exchange(before, seconds) - 3.0f / 60);
        }
    }
}

TEST_F(DrivingTest, EachDearerBoltOnMakesTheSameCarQuicker) {
    constexpr int kMidfieldCoupe = 9;
    for (const int model : {kStarter, kMidfieldCoupe}) {
        const float stock = Race(Stock(model)).seconds;
        for (const auto& [slot, field] : kSlots) {
            // Grade 1 has to beat the stock car, and grades 2 and 3 the grade before. Each build
            // starts from stock, so just one part differs.
            float before = stock;
            int price = 0;
            for (int grade = 1; grade <= kBestGrade; ++grade) {
                const BoltOnObject& part = BoltOnFor(slot, grade);
                SCOPED_TRACE(fmt::format("{} on model {}", part.partName, model));
                Vehicle car = Stock(model);
                car.*field = part.data.Id;
                const float seconds = Race(car).seconds;
                EXPECT_LT(seconds, std::exchange(before, seconds));
                EXPECT_GT(part.priceCash, std::exchange(price, part.priceCash));
            }
        }
    }
}

TEST_F(DrivingTest, EachDearerEngineAndInductionMakesTheStarterQuicker) {
    const auto climb = [&](const auto& catalogue, int Vehicle::*field) {
        Vehicle car = Stock(kStarter);
        float before = Race(car).seconds;
        for (int id = 1; id < catalogue.Count(); ++id) {
            SCOPED_TRACE(catalogue[id].partName);
            // Replaces the entry of the round before, so the gains do not add up.
            car.*field = id;
            const float seconds = Race(car).seconds;
            EXPECT_LT(seconds, std::exchange(before, seconds));
            EXPECT_GT(catalogue[id].priceCash, catalogue[id - 1].priceCash);
        }
    };
    climb(GetCatalogues().engines, &Vehicle::EngineID);
    climb(GetCatalogues().induction, &Vehicle::InductionID);
}

TEST_F(DrivingTest, TheOpponentRunsTheTimesThatTheSeriesCountOn) {
    // The last two columns are the seconds expected over 400 m and 800 m: 65 horsepower with a
    // grip of 120 should take 20.1 and 28.9.
    const struct {
        float horsepower, grip, quarter, half;
    } ladder[] = {{65, 120, 20.1f, 28.9f}, {230, 310, 14.1f, 20.9f}, {520, 510, 10, 15.2f}, {990, 750, 7.6f, 11.5f}};
    for (const auto& [horsepower, grip, quarter, half] : ladder) {
        SCOPED_TRACE(horsepower);
        // Each race draws another racer, with another wheelbase.
        for (int race = 0; race < 6; ++race) EXPECT_NEAR(RaceOpponent(horsepower, grip, 400).seconds, quarter, 0.15f);
        EXPECT_NEAR(RaceOpponent(horsepower, grip, 800).seconds, half, 0.25f);
    }
}

}  // namespace
}  // namespace holeshot
