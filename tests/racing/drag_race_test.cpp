/*
 * Plays drag races in the strip's scene and checks what they leave in the race handler, on the
 * result screen and in the player's stores. Enter writes the series and stage to the stores, loads
 * the scene and hands back its handler; Drive then works the throttle and gears frame by frame, or
 * a test skips the driving by moving cars past the line. Cars and their parts are chosen before
 * Enter. The payout sums are checked without a scene, and the last test loads the event browser
 * instead.
 */
#include <fmt/core.h>

#include "racing/event_card.h"
#include "racing/race_extras.h"
#include "racing/race_payout.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace holeshot {
namespace {

TEST(Payout, AddsItsBonuses) {
    const EventObject race{.cashReward = 1000, .goldReward = 10, .keyReward = 2, .xpReward = 301};
    const auto all = [](const RacePayout& p) {
        return std::vector<int64_t>{p.paid.cash,       p.paid.gold, p.paid.keys,
                                    p.paid.experience, p.bonusCash, p.shownExperience};
    };
    // The win's cash is 1000 + 11,500 = 12,500 with a quarter of it, 3125, on top, which is also
    // reported as the bonus. Gold gets the same quarter, cut from 12.5 to 12, while keys stay at
    // 2. Experience is 301 + 1100 and half of 301 rounded down: 1551.
    EXPECT_THAT(all(WinPayout(race, 11'500, 1100)), testing::ElementsAre(15'625, 12, 2, 1551, 3125, 1551));
    // A loss pays just the 600 cash. Its experience is 120 + 150, half of the reward again, but
    // the figure to be shown stays 120, so paid and shown differ here.
    EXPECT_THAT(all(LossPayout(race, 600, 120)), testing::ElementsAre(600, 0, 0, 270, 0, 120));
}

/// How a player drives: by default as the tutorial says.
struct Style {
    bool holdsThroughTheLights = false;
    /// Shifts as the needle passes this share of the red, or, at 0, as the engine hits the limiter.
    float needle = 0;
};

class DragRaceTest : public GameTest {
protected:
    // A series that is already in the inventory keeps its old stage when it is added again, so the
    // stage is written to the entry itself. All of this comes before LoadScene, so that the scene
    // starts with it.
    DragRaceHandler& Enter(int series, int stage = 0) {
        GetPlayer().Name = "Ann";
        GetPlayer().CurrentActiveEventSlotID = series;
        GetStores().progressInventory.AddRemoveItem({.Id = series});
        GetStores().progressInventory.FindObjectInInventory(series)->series.seriesStage = stage;
        LoadScene("Scene_Japan_Dragstrip");
        session.Seconds(0.5);
        return Find<DragRaceHandler>();
    }

    /// Drives until the player is past the line, or everyone is. True for a win.
    bool Drive(DragRaceHandler& race, Style style = {}) {
        EnginePhys_Main& engine = *race.playerEnginePhys;
        Play(style.holdsThroughTheLights ? "hold Throttle" : "tap Throttle");
        for (int frame = 0; !race.raceStarted && frame < 6 * 60; ++frame) session.Frames();
        if (!style.holdsThroughTheLights) Play("hold Throttle");
        const bool nitrous = race.playerVehicleData->nitrousObject != nullptr;
        for (int frame = 0; !race.everyoneFinished && !PlayerTime(race) && frame < 60 * 60; ++frame) {
            // With a needle of 0.9 and a maxRPM of 8000, the shift comes above 7200. At 0 it is
            // optimalRpm that has to come within 100 of maxRPM.
            const bool shift = style.needle > 0 ? engine.currentRPM > engine.maxRPM * style.needle
                                                : engine.optimalRpm >= engine.maxRPM - 100;
            if (shift && !engine.isChangingGear) {
                // The bottle is opened just before the first upshift. The gear must still be 0 and
                // no change under way, or a later frame would toggle it again.
                if (nitrous && engine.currentGear == 0) engine.ToggleNitrous();
                engine.PressGearUp();
            }
            session.Frames();
        }
        Play("release Throttle");
        return race.finishedRacers.at(0) == race.playerCar;
    }

    static std::optional<float> PlayerTime(const DragRaceHandler& race) {
        for (size_t i = 0; i < race.finishedRacers.size(); ++i) {
            if (race.finishedRacers[i] == race.playerCar) return race.finishTimes[i];
        }
        return std::nullopt;
    }

    // Moves the car on from where it stands, so from the start at x = 0 it ends 5 beyond
    // finishpointX.
    void PutPastTheLine(DragRaceHandler& race, Object& car) {
        car.SetPosition(car.Position() + kRight * (static_cast<float>(race.finishpointX) + 5));
    }

    int StageOf(int series) { return GetStores().progressInventory.FindObjectInInventory(series)->series.seriesStage; }
};

TEST_F(DragRaceTest, TheStartComesFourSecondsAfterTheFirstPress) {
    DragRaceHandler& race = Enter(1);
    // The hold begins two seconds into the countdown and must neither restart nor shorten it: 2 +
    // 1.8 s is still before the start, and the last 0.2 reach it. Until then the car has to stand
    // still under full throttle.
    Play("tap Throttle\nwait 2\nhold Throttle\nwait 1.8");
    EXPECT_FALSE(race.raceStarted);
    EXPECT_EQ(race.dragLightControl->setCount, 3);
    EXPECT_NEAR(race.playerCar->Position().x, 0, 0.05f);
    Play("wait 0.2");
    EXPECT_TRUE(race.raceStarted);
}

TEST_F(DragRaceTest, ADeadHeatIsLostAndPaidOnce) {
    DragRaceHandler& race = Enter(1);
    race.StartRace();
    PutPastTheLine(race, *race.playerCar);
    PutPastTheLine(race, *race.spawnedRacers[0]);
    Play("wait 2.2\nexpect \"You lose\"");
    // A late win must change nothing: the stage stays 0, and since one payment is at least 500, a
    // second would bring the cash to 1000 or more.
    race.CompleteRace(true);
    EXPECT_EQ(StageOf(1), 0);
    EXPECT_THAT(GetPlayer().CurrencyCash, testing::AllOf(testing::Ge(500), testing::Lt(1000)));
    EXPECT_EQ(race.raceEndScreen->cashText->Text(), std::to_string(GetPlayer().CurrencyCash));
}

TEST_F(DragRaceTest, TenRetriesLeaveOneOpponentAndTheRightRows) {
    DragRaceHandler& race = Enter(1);
    for (int retry = 0; retry < 10; ++retry) {
        // Each round waits 0.1 s longer, so that a time left over from the round before would miss
        // by more than the 0.04 allowed: retry 3 expects 0.9 where retry 2 had 0.8. The opponent
        // is moved first and takes row 0, which puts Ann in row 1.
        Play(fmt::format("tap Throttle\nwait {}", 4.5 + 0.1 * retry));
        PutPastTheLine(race, *race.spawnedRacers[0]);
        session.Frames(6);
        PutPastTheLine(race, *race.playerCar);
        session.Frames(20);
        const RaceEndScreen& result = *race.raceEndScreen;
        EXPECT_EQ(result.txt_racerNames[1]->Text(), "Ann");
        EXPECT_NEAR(std::stof(result.txt_racerTimes[0]->Text()), 0.6 + 0.1 * retry, 0.04);

        Play("tap Retry\nwait 2.5");
        EXPECT_EQ(result.txt_racerTimes[0]->Text(), "");
        EXPECT_FALSE(race.raceStarted || race.countdownView->IsVisible());
        EXPECT_EQ(race.GetScene().Root().GetAllInChildren<VehicleDataDragRacer>().size(), 1u);
    }
    // In the middle of a countdown too.
    Play("tap Throttle\nwait 2");
    // Two seconds of the countdown have passed, and four more would carry it over the start if
    // setting up did not stop it.
    race.SetupRace();
    Play("wait 4");
    EXPECT_FALSE(race.raceStarted);
}

TEST_F(DragRaceTest, ARetryShutsTheBottleThatWasLeftOpen) {
    const auto& parts = GetCatalogues().boltOns.objects;
    GetStores().RepairPlayerChoices();
    CurrentCar().NitrousID =
        static_cast<int>(std::ranges::find(parts, BoltOnSlot::Nitrous, &BoltOnObject::boltOnSlot) - parts.begin());
    DragRaceHandler& race = Enter(1);
    EnginePhys_Main& engine = *race.playerEnginePhys;
    ASSERT_GT(engine.nitrousDuration, 500);
    Play("tap Throttle\nwait 4.2\ntap Nitrous\nwait 0.1");
    ASSERT_TRUE(engine.nitrousOn);
    PutPastTheLine(race, *race.playerCar);
    Play("wait 0.1\ntap Again\nwait 1");
    EXPECT_FALSE(engine.nitrousOn);
    EXPECT_FALSE(engine.nosEmitter->IsPlaying());
    EXPECT_EQ(engine.nitrousCapacity, engine.nitrousDuration);
}

TEST_F(DragRaceTest, TheLastRaceGivesTheCarEvenToAFullWarehouse) {
    // These take slots 0 to 5, so the prize is expected in slot 6 and as the current car.
    for (int model = 1; model <= 6; ++model)
        GetStores().warehouse.AddCarByIndex(false, "", model, GetCatalogues().rims);
    Enter(2, GetCatalogues().series[2].LastStage() - 1).CompleteRace(true);
    Play("restart\ntap Start");
    EXPECT_EQ(StageOf(2), 0);
    EXPECT_EQ(GetStores().playerData.Record().CurrentVehicleInventorySlotID, 6);
    EXPECT_EQ(CurrentCar().Id, GetCatalogues().series[2].vehicleReward->data.Id);
}

TEST_F(DragRaceTest, APrizeThatCannotBeWrittenIsNotGivenAndTheResultSaysSo) {
    const int lastStage = GetCatalogues().series[2].LastStage();
    DragRaceHandler& race = Enter(2, lastStage);
    const int64_t cash = GetPlayer().CurrencyCash;
    const int cars = GetStores().warehouse.UsedSlotCount();
    {
        // Writes fail while this object lives, so the wait belongs inside the block: the save has
        // to be tried before the disk takes writes again.
        const FullDisk full;
        race.CompleteRace(true);
        Play("wait 0.5");
    }
    EXPECT_EQ(GetPlayer().CurrencyCash, cash);
    EXPECT_EQ(GetStores().warehouse.UsedSlotCount(), cars);
    EXPECT_EQ(StageOf(2), lastStage);
    Play("expect \"Could not save: race not counted\"\nexpect-not \"is yours\"");
}

TEST_F(DragRaceTest, WithoutASeriesThePlaceholderRunsAndGivesNoCar) {
    EXPECT_TRUE(Drive(Enter(0)));
    EXPECT_EQ(GetStores().warehouse.UsedSlotCount(), 1);
}

TEST_F(DragRaceTest, EachSeriesNeedsABetterCarThanTheOneBefore) {
    const Catalogues& all = GetCatalogues();
    // Every bolt-on at that grade from the cheapest, and with `top` the dearest engine and induction too.
    const auto build = [&](Vehicle& car, int grade, bool top) {
        // Picks by price, counting from 1: rank 2 of five parts is index 1, and 99 is cut to 5,
        // the dearest. Rank 0 or an empty list would wrap the index round and make at() throw,
        // hence the checks in the bolt-on loop.
        const auto graded = [&](const auto& catalogue, const auto& fits, int rank) {
            std::vector<const std::decay_t<decltype(catalogue.objects[0])>*> onSale;
            for (const auto& part : catalogue.objects) {
                if (part.canBuy && fits(part)) onSale.push_back(&part);
            }
            std::ranges::sort(onSale, {}, [](auto* part) { return part->Value(); });
            return onSale.at(std::min<size_t>(rank, onSale.size()) - 1)->data.Id;
        };
        if (top) {
            car.EngineID = graded(
                all.engines, [](auto&) { return true; }, 99);
            car.InductionID = graded(
                all.induction, [](auto&) { return true; }, 99);
        }
        for (const BoltOnFitting& fitting : kBoltOnFittings) {
            const auto fits = [&](auto& part) { return part.boltOnSlot == fitting.slot; };
            if (grade > 0 && std::ranges::any_of(all.boltOns.objects, [&](auto& p) { return p.canBuy && fits(p); }))
                car.*fitting.id = graded(all.boltOns, fits, grade);
        }
    };
    // For each series, a car that wins its hardest race, which the one before could not. The last needs nearly
    // everything.
    const struct {
        // Row series - 1 belongs to a series. Series 7 takes {16, 2, true}: model 16 with the
        // second-cheapest bolt-ons and the dearest engine and induction. Grade 0 leaves the
        // bolt-ons as they came.
        int model, grade = 0;
        bool top = false;
    } winners[] = {{1}, {6}, {10}, {11}, {12}, {12, 0, true}, {16, 2, true}, {16, 3, true}};
    GetStores().RepairPlayerChoices();
    for (int series = 1; series <= 8; ++series) {
        SCOPED_TRACE(all.series[series].eventName);
        const int hardest = all.series[series].LastStage() - 1;
        if (series > 1) {
            EXPECT_FALSE(Drive(Enter(series, hardest)));
        }
        const auto& winner = winners[series - 1];
        CurrentCar() = NewCar(all.vehicles[winner.model], "");
        build(CurrentCar(), winner.grade, winner.top);
        // Winning the last race of a series makes the prize the current car, so the slot is put
        // back and the next round starts from the car built here.
        const int slot = GetPlayer().CurrentVehicleInventorySlotID;
        EXPECT_TRUE(Drive(Enter(series, hardest)));
        GetPlayer().CurrentVehicleInventorySlotID = slot;
    }
}

TEST_F(DragRaceTest, TheAdviceIsAtLeastAsQuickAsItsOpposite) {
    const struct {
        const char* opposite;
        Style style;
    } opposites[] = {
        {"holding the throttle through the lights", {.holdsThroughTheLights = true}},
        {"shifting as the needle nears the red", {.needle = 0.9f}},
        {"shifting well before the red", {.needle = 0.8f}},
    };
    GetStores().RepairPlayerChoices();
    // The starter, a turbo car and one with a bigger engine than any on sale.
    for (const int model : {14, 9, 12}) {
        CurrentCar() = NewCar(GetCatalogues().vehicles[model], "");
        const auto time = [&](Style style) {
            DragRaceHandler& race = Enter(1);
            Drive(race, style);
            return PlayerTime(race).value_or(kInfinity);
        };
        const float advised = time({});
        for (const auto& [opposite, style] : opposites) {
            SCOPED_TRACE(fmt::format("{} in model {}", opposite, model));
            EXPECT_LE(advised, time(style));
        }
    }
}

TEST_F(DragRaceTest, TheOtherComponentsRunARaceToo) {
    DragRaceHandler& race = Enter(1);
    auto& countdown = race.GetObject().Add<RaceCountdown>();
    countdown.CountdownDisplay::operator=(race);
    countdown.dragRaceHandler = race;
    auto& ending = race.GetObject().Add<EventEndHandler>();
    ending.raceHandler = race;
    ending.player = race.playerCar;
    ending.playerWonView = race.countdownView;
    ending.playerLostView = race.view_raceEnded;

    countdown.Countdown();
    Play("wait 4.9");
    EXPECT_FALSE(race.raceStarted);
    // Nobody touches the throttle, so the opponent finishes alone and the ending has to come
    // without waiting for the player.
    Play("until \"You lose\" 25");
    EXPECT_EQ(race.finishedRacers.size(), 1u);
}

TEST_F(DragRaceTest, ACardShowsItsSeriesAndRunsOneCarousel) {
    LoadScene("Scene_EventBrowser");
    EventSeriesObject series = GetCatalogues().series[2];
    series.engineReward = &GetCatalogues().engines[1];
    GetStores().progressInventory.AddRemoveItem({.Id = 2, .seriesStage = 2});
    EventCard& card = Find<EventCard>();
    card.SetEventCardData(series);
    Play("wait 1.5\nexpect \"1/2 MILE\"\nexpect \"RACE #4\"\nexpect-not \"RACE #5\"");
    EXPECT_EQ(GetPlayer().CurrentActiveEventSlotID, 2);

    // Setting the card again must replace its first carousel. With both running the pictures would
    // change out of step; a single one shows the engine 2.5 s after this call and the car at 3.2
    // s.
    card.SetEventCardData(series);
    Play("wait 2.5");
    EXPECT_EQ(card.seriesRewardImage->sprite, series.engineReward->icon);
    Play("wait 0.7");
    EXPECT_EQ(card.seriesRewardImage->sprite, series.vehicleReward->icon);
}

}  // namespace
}  // namespace holeshot
