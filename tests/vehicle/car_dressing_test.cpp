/*
 * Checks what a car shows, how it performs and how it stands on the road once its parts are
 * chosen. Two tests feed plain numbers to the rating and stat maths; the others share a fixture
 * with a hub, a road and one player car. Several of them change the record from CurrentCar(), call
 * Init() so that the car takes it over, and then read the layers, wheels or motor. Further cars
 * come from Add(), which gives each a place of its own and runs a frame before handing it out.
 */
#include "support/game_test.h"
#include "vehicle/car_templates.h"
#include "vehicle/vehicle_stat_math.h"

namespace holeshot {
namespace {

TEST(Rating, FollowsItsFormulaAndItsTiers) {
    EXPECT_EQ(EnginePhys_StatCalc::CalculateCarRating(200, 0, 100, 1000, 300), 215);
    EXPECT_EQ(EnginePhys_StatCalc::CalculateCarRating(300, 25, 120, 1300, 250), 308);
    EXPECT_EQ(EnginePhys_StatCalc::CalculateCarRating(100, 10, 50, 3000, 500), 28);
    std::string letters;
    // Ratings and letters pair up in order: 299 is D and 300 is C, while 750 and 899 both give R
    // and 900 gives X.
    for (const int rating : {299, 300, 499, 500, 749, 750, 899, 900}) letters += TierLetter(rating);
    EXPECT_EQ(letters, "DCBASRRX");
}

TEST(Stats, AddUpTheFittedParts) {
    const VehicleObject model{
        .stockEnginePower = 200, .stockMaxRPM = 7000, .stockBoostMultiplier = 25, .stockVehicleWeight = 1000};
    const BoltOnObject part{.power = 10, .altStat = 50};
    CarPerformance car;
    // One and the same part goes into every fitting, so the totals show what each stat draws on:
    // rpm gains a single altStat, 7000 + 50, and a boost of 25 percent turns 270 power into 337.5,
    // held as 337.
    for (const BoltOnFitting& fitting : kBoltOnFittings) car.*fitting.part = &part;
    car.CalculateStats(model, {.GearRatios = {3, 0.8f}, .FinalDrive = 3.9f});
    EXPECT_EQ(std::tuple(car.power, car.boostedPower, car.rpm, car.grip, car.shiftSpeed, car.weight, car.topSpeed),
              std::tuple(270, 337, 7050, 360, 50, 500, 140));
    car.CalculateStats(model, {});
    EXPECT_EQ(car.topSpeed, 0);
}

class DressingTest : public GameTest {
protected:
    template <class Build>
    std::invoke_result_t<Build, Object&> Add(Build build) {
        // Each car stands 4 further along z than the last, at 0, 4, 8 and so on, which keeps them
        // apart. The frame below lets the scene take up the new object before a test looks at it.
        Object& object = hub.GetScene().Add("Car", {0, kRideHeight, 4.0f * static_cast<float>(cars++)});
        auto& dresser = build(object);
        session.Frames();
        return dresser;
    }

    // Picks the first part on sale for the slot. The catalogue has to hold one, because the search
    // result is used directly.
    int IdOf(BoltOnSlot slot) {
        return std::ranges::find_if(all.boltOns.objects,
                                    [&](auto& part) { return part.boltOnSlot == slot && part.canBuy; })
            ->data.Id;
    }
    static bool Shows(CarDresser& dresser, const char* layer) {
        return dresser.vehicleRenderer->FindLayer(layer)->enabled;
    }

    // The order of these members matters: Add(), called to build `car`, needs the hub's scene and
    // the `cars` counter, and the road has to lie there before a car stands on it.
    PersistentPlayer& hub = LoadEmptyScene();
    const Catalogues& all = hub.catalogues;
    Object& road = AddRoadCollider(hub.GetScene().Root());
    int cars = 0;
    VehicleData& car = Add([&](Object & object) -> auto& { return BuildPlayerCar(object, hub, UserType::IdleScene); });
};

TEST_F(DressingTest, IdsMeanFittedStockOrNone) {
    Vehicle& record = CurrentCar();
    record.Id = 9;
    record.FrontBumperID = 2;
    // -1 takes a part off altogether. Fields that are left alone, such as those for the roof and
    // the front rim, come out as the model's stock parts.
    record.HoodID = record.TrunkSpoilerID = -1;
    record.RimRearID = record.PaintID = 5;
    record.IntercoolerID = IdOf(BoltOnSlot::Intercooler);
    record.MidNeonID = 1;
    // Init() raises a ratio of 0 to 0.1 and writes that back into the record, as the last check
    // shows.
    record.GearRatios[0] = 0;
    car.Init();

    const VehicleObject& model = all.vehicles[9];
    EXPECT_EQ(car.vehicleRenderer->FindLayer("FrontBumper")->diffuse, model.kitDatabase[2].diffuse);
    EXPECT_EQ(car.kitRoof, &model.kitDatabase[model.stockRoofID]);
    EXPECT_FALSE(Shows(car, "Hood") || Shows(car, "Spoiler"));
    EXPECT_TRUE(Shows(car, "Intercooler"));
    EXPECT_NE(Shows(car, "SideSkirt"), Shows(car, "SideSkirtOverlap"));
    EXPECT_EQ(std::pair(car.frontRimObj, car.rearRimObj), std::pair(model.stockRims[0], &all.rims[5]));
    EXPECT_EQ(car.vehicleRenderer->paintObject, &all.paints[5]);
    EXPECT_TRUE(car.NeonMid.object->IsActive() && !car.NeonFront.object->IsActive());
    EXPECT_EQ(record.GearRatios[0], 0.1f);
}

TEST_F(DressingTest, AFittedCompoundGripsAndAPreviewedOneDoesNotLast) {
    const int stock = car.grip;
    const BoltOnObject& compound = all.boltOns[IdOf(BoltOnSlot::Tires)];
    // Set on the car alone, the compound is lost at the next Init(), which goes by the TiresID in
    // the record.
    car.compoundObject = &compound;
    car.Init();
    EXPECT_EQ(car.grip, stock);
    CurrentCar().TiresID = compound.data.Id;
    car.Init();
    EXPECT_EQ(car.enginePhys->tireGrip, stock + compound.power);
}

TEST_F(DressingTest, TheNitrousTuneTradesTimeForPower) {
    const BoltOnObject& bottle = all.boltOns[CurrentCar().NitrousID = IdOf(BoltOnSlot::Nitrous)];
    // At a pressure of 1 the bottle gives one and a half times its power but half its capacity.
    CurrentCar().NosPressure = 1;
    car.Init();
    EXPECT_EQ(car.enginePhys->nitrousPower, bottle.power * 1.5f);
    EXPECT_EQ(car.enginePhys->nitrousCapacity, bottle.altStat * 0.5f);
}

TEST_F(DressingTest, EveryModelStandsOnItsWheelsAndNoTextureIsLeftBehind) {
    auto& showroom = Add([&](Object & object) -> auto& { return BuildShowroomCar(object, all); });
    std::vector<int> textures;
    // The first round may create textures that stay for reuse, so its count is only the yardstick;
    // a second round over the same models must not add to it.
    for (int round = 0; round < 2; ++round) {
        for (int id = 1; id < all.vehicles.Count(); ++id) {
            CurrentCar() = NewCar(all.vehicles[id], "");
            car.Init();
            showroom.Init(all.vehicles[id]);
            session.Seconds(1.5);
            for (const CarDresser* each : std::initializer_list<const CarDresser*>{&car, &showroom}) {
                // The road surface is at height 0, so a wheel that touches it has its centre one
                // radius up. The rear wheel is measured relative to its parent instead, where it
                // belongs at 0.
                EXPECT_NEAR(each->wheelRendererFront->GetObject().Position().y, each->frontWheelCollider->radius, 0.01f)
                    << id;
                EXPECT_NEAR(each->wheelRendererRear->GetObject().LocalPosition().y, 0, 0.02f) << id;
            }
        }
        textures.push_back(Texture::LiveCount());
    }
    EXPECT_EQ(textures[0], textures[1]);
}

TEST_F(DressingTest, EveryModelParkedAtRestStandsStillFromItsFirstFrame) {
    struct Parked {
        int id;
        CarDresser* car;
        std::array<Vec3, 3> places;
        Quat rotation;
    };
    const auto placesOf = [](const CarDresser& car) {
        return std::array{car.GetObject().Position(), car.wheelRendererFront->GetObject().Position(),
                          car.wheelRendererRear->GetObject().Position()};
    };
    std::vector<Parked> parked;
    for (int id = 1; id < all.vehicles.Count(); ++id) {
        // In a row across the road, each in a lane of its own.
        Object& object = hub.GetScene().Add("Parked", {5.0f * static_cast<float>(id) - 45, kRideHeight, 10});
        auto& car = BuildShowroomCar(object, all);
        car.Init(all.vehicles[id]);
        object.Add<RestingCar>();
        session.Frames();
        // Taken after a single frame, so that any later settling on the springs shows up as a
        // difference from these places.
        parked.push_back({id, &car, placesOf(car), object.Rotation()});
    }
    session.Seconds(1.5);
    for (const auto& [id, car, places, rotation] : parked) {
        const auto now = placesOf(*car);
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_LT(glm::length(now[i] - places[i]), 1e-4f) << "model " << id << ", place " << i;
        }
        // What is compared is where each rotation turns kForward, since two quaternions of
        // opposite sign are the same turn.
        EXPECT_LT(glm::length(car->GetObject().Rotation() * kForward - rotation * kForward), 1e-5f) << "model " << id;
    }
}

TEST_F(DressingTest, ACarOnShowRestsAtItsTunedRideHeightAndATuneStillMovesIt) {
    // Both cars are dressed from the one record of the current car, so each has to be finished by
    // Add() before the next call changes the heights.
    const auto onShow = [&](float height) -> VehicleData& {
        CurrentCar().FrontSuspensionHeight = CurrentCar().RearSuspensionHeight = height;
        return Add([&](Object & object) -> auto& {
            VehicleData& data = BuildPlayerCar(object, hub, UserType::IdleScene);
            object.Add<RestingCar>();
            return data;
        });
    };
    const auto onTheRoad = [](const CarDresser& car) {
        EXPECT_NEAR(car.wheelRendererFront->GetObject().Position().y, car.frontWheelCollider->radius, 0.01f);
        EXPECT_NEAR(car.wheelRendererRear->GetObject().Position().y, car.rearWheelCollider->radius, 0.01f);
    };
    // The names go by the tuned value, not by the body: `low`, tuned to 0, rests about 0.03 above
    // `high`, tuned to 1.
    VehicleData& low = onShow(0);
    VehicleData& high = onShow(1);
    // Its springs are mounted higher up the body, so it sits lower.
    const float lowY = low.GetObject().Position().y, highY = high.GetObject().Position().y;
    EXPECT_NEAR(lowY - highY, 0.03f, 0.005f);
    onTheRoad(low);
    onTheRoad(high);

    // Lowered on the tuning screen, it sinks on its springs with its wheels on the road.
    low.tunedHeightFront = low.tunedHeightRear = 1;
    low.SetTuneData();
    bool moved = false;
    session.Frames();
    // From the next frame on: a step places the wheels from where the springs reached in the step before.
    for (int frame = 0; frame < 90; ++frame) {
        session.Frames();
        moved |= std::abs(low.GetObject().Position().y - lowY) > 0.005f;
        onTheRoad(low);
    }
    EXPECT_TRUE(moved);
    // The springs must carry it to the height of the car that was put at rest with the same tune,
    // so both ways have to lead to one result.
    EXPECT_NEAR(low.GetObject().Position().y, highY, 0.003f);
    EXPECT_NEAR(high.GetObject().Position().y, highY, 1e-4f);
}

TEST_F(DressingTest, ACarOnShowIsDrawnToTheBitWhereItRestsUntilATuneOrAPushMovesIt) {
    auto& dresser = *car.GetObject().Get<CarDresser>();
    const auto drawn = [&] {
        std::vector<Pose> poses;
        for (const Object* part :
             {&car.GetObject(), &dresser.wheelRendererFront->GetObject(), &dresser.wheelRendererRear->GetObject()}) {
            poses.push_back(part->DrawnPose());
        }
        return poses;
    };
    const auto same = [](const std::vector<Pose>& a, const std::vector<Pose>& b) {
        // There is no tolerance here: a drift in the last digit of one float counts as movement.
        return std::ranges::equal(a, b, [](const Pose& x, const Pose& y) {
            return x.position == y.position && x.rotation == y.rotation && x.scale == y.scale;
        });
    };
    // Held when it stands still for a second; a step between frames must not move it either.
    const auto heldStill = [&] {
        const std::vector<Pose> first = drawn();
        for (int frame = 0; frame < 60; ++frame) {
            session.Frames();
            if (!same(drawn(), first)) return false;
        }
        return true;
    };
    car.GetObject().Add<RestingCar>();
    session.Frames();
    EXPECT_TRUE(heldStill());

    const std::pair<const char*, std::function<void()>> disturbances[] = {
        {"tune",
         [&] {
             car.tunedHeightFront = car.tunedHeightRear = 1;
             car.SetTuneData();
         }},
        {"push",
         [&] {
             auto& body = *car.GetObject().Get<RigidBody>();
             // Scaled by the mass, the impulse adds 0.5 to the upward speed whatever the model
             // weighs.
             body.AddImpulse(kUp * body.Mass() * 0.5f);
         }},
    };
    for (const auto& [name, disturb] : disturbances) {
        // Read anew each round, because the tune leaves the car at another height than it began
        // with.
        const float y = car.GetObject().Position().y;
        disturb();
        float farthest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            session.Frames();
            farthest = std::max(farthest, std::abs(car.GetObject().Position().y - y));
        }
        EXPECT_GT(farthest, 0.005f) << name;
        session.Seconds(4);
        EXPECT_TRUE(heldStill()) << name;
        EXPECT_NEAR(dresser.wheelRendererFront->GetObject().Position().y, dresser.frontWheelCollider->radius, 0.01f)
            << name;
    }
}

TEST_F(DressingTest, EachKindOfCarKeepsToItsRules) {
    const RacerPresetObject bare{.vehicleObject = &all.vehicles[9], .frontDesignTireObject = &all.tireDesigns[1]};
    auto& opponent = Add([&](Object & object) -> auto& { return BuildOpponentCar(object, all); });
    opponent.racerPresetObject = &bare;
    opponent.raceMode = true;
    opponent.Init();
    auto& racer = Add([&](Object & object) -> auto& { return BuildRacerCar(object, all); });
    racer.Init(&bare);
    auto& police =
        Add([&](Object & object) -> auto& { return BuildPoliceCar(object, all, all.police.policeObjects[0]); });

    EXPECT_FALSE(Shows(opponent, "Hood") || Shows(opponent, "Spoiler") || opponent.vehicleRenderer->liveryObject);
    EXPECT_NE(racer.racerPresetObject, &bare);
    // Each row holds the wheel radius as a share of the model's frontWheelSize, and the rear light
    // intensity after one ToggleLights(), which is 0 for the opponent.
    const std::tuple<CarDresser*, float, int> kinds[] = {
        {&car, 0.297f, 50}, {&opponent, 0.33f, 0}, {&racer, 1 / 2.8f, 100}, {&police, 0.275f, 50}};
    for (const auto& [dresser, radius, tailLights] : kinds) {
        EXPECT_FLOAT_EQ(dresser->frontWheelCollider->radius, radius * dresser->vehicleObject->frontWheelSize);
        dresser->ToggleLights();
        EXPECT_EQ(dresser->vehicleRenderer->lightRearIntensity, tailLights);
    }
}

TEST_F(DressingTest, BlinkersFlashUntilTheyAreSwitchedOff) {
    std::vector<int> seen;
    car.InvokeBlinkers();
    for (int half = 0; half < 5; ++half) {
        // The second call switches them off. The fourth sample would be 0 in either case; the
        // fifth, which would be 45 if the flashing went on, is the one that tells.
        if (half == 3) car.InvokeBlinkers();
        session.Seconds(0.52);
        seen.push_back(car.vehicleRenderer->lightSignalIntensity);
    }
    EXPECT_THAT(seen, testing::ElementsAre(45, 0, 45, 0, 0));
}

}  // namespace
}  // namespace holeshot
