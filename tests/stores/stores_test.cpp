/*
 * Checks how the stores keep the player's things: what their lists do as items come and go, and
 * what is written to disk, read back or refused. They work on a small catalogue and a folder of
 * files, with pictures caught as pixels. Reopen finishes pending writes and builds the stores
 * anew, so what is loaded afterwards comes from the files. A test waits with Finish or Drain
 * before it looks at the result of a save or load.
 */
#include "stores/stores.h"

#include "support/files_test.h"
#include "support/log_capture.h"

namespace holeshot {
namespace {

/// As small as these tests need: fifteen car models, each of its own number, and the achievements' none entry.
struct SmallCatalogues : Catalogues {
    SmallCatalogues() {
        // An id equals its position, so catalogues.vehicles[9] and a car added with model 9 mean
        // the same.
        for (int id = 0; id < 15; ++id) vehicles.objects.emplace_back().data.Id = id;
        achievements.objects.emplace_back().data.Id = 0;
    }
};

/// The stores on an empty data folder. The pictures that they would draw are kept as pixels.
class StoresTest : public FilesTest {
protected:
    /// Forgets everything that is not in a file, as quitting does.
    Stores& Reopen() {
        // Writes still under way are finished first, since emplace destroys the old stores.
        // References into them end here, which is why tests go through the stores member again
        // afterwards.
        files.Drain();
        return stores.emplace(codec, catalogues, random, MakeTexture());
    }

    TextureMaker MakeTexture() {
        // The caller gets a null texture; the pixels land in pictures, where the last entry is the
        // latest one drawn.
        return [this](Bitmap pixels) {
            pictures.push_back(std::move(pixels));
            return nullptr;
        };
    }

    std::vector<Bitmap> pictures;
    SmallCatalogues catalogues;
    Random random{1};
    // Declared last because it is built from the members above; members are destroyed in reverse,
    // so the stores also go before what they refer to.
    std::optional<Stores> stores{std::in_place, codec, catalogues, random, MakeTexture()};
};

TEST_F(StoresTest, ItemsComeAndGoWithoutGoingNegative) {
    struct Change {
        int id, amount;
        const char* slots;
    };
    // Each row changes one item and gives the slots afterwards as id x amount. A cleared slot
    // stays as 0x0 and is filled by the next new item: 1 goes where 3 was. A change of 0 leaves
    // two of item 2 alone but clears a single 3. Taking 5 from two stops at none, and 1 + INT_MAX
    // stays at INT_MAX.
    constexpr Change kChanges[] = {
        {3, -1, ""},         {3, 1, "3x1 "},
        {2, 3, "3x1 2x3 "},  {2, -1, "3x1 2x2 "},
        {2, 0, "3x1 2x2 "},  {3, 0, "0x0 2x2 "},
        {4, -2, "0x0 2x2 "}, {1, 1, "1x1 2x2 "},
        {2, -5, "1x1 0x0 "}, {1, INT_MAX, "1x2147483647 0x0 "},
    };
    TireDesignInventory& tires = stores->tireDesignInventory;
    for (const auto& [id, amount, expected] : kChanges) {
        tires.AddRemoveItem({id}, amount);
        std::string slots;
        for (const auto& slot : tires.GetSlots()) slots += fmt::format("{}x{} ", slot.item.Id, slot.amount);
        EXPECT_EQ(slots, expected) << "after " << amount << " of " << id;
    }
}

TEST_F(StoresTest, FilesHaveTheirNamesTokensAndKeys) {
    struct Format {
        Store& store;
        const char* file;
        const char* token;
        const char* slot;
        std::function<void()> addSlot;
    };
    const auto grow = [](auto& store) { return [&store] { store.IncreaseSlotCapacityTemporary(); }; };
    Stores& s = *stores;
    KitInventory& kits = *catalogues.vehicles[14].kitInventory;
    const Format formats[] = {
        {s.playerData, "polydat.json", "redlines", nullptr},
        {s.settingsData, "pitlane42.json", "pitlane42", nullptr},
        {s.warehouse, "warrant.json", "lockup24hour", R"("vehicle":{"Name":"New Car","Id":0,"Mileage":0,)",
         grow(s.warehouse)},
        {s.windowTintInventory, "wind.json", "smokedglas5", R"("windowTint":{"Id":0},"amount":0})",
         grow(s.windowTintInventory)},
        {s.tireDesignInventory, "grip.json", "225451795", R"("tireDesign")", grow(s.tireDesignInventory)},
        {s.spoilerInventory, "pants.json", "downforcing", R"("spoiler")", grow(s.spoilerInventory)},
        {s.rimInventory, "base.json", "alloy", R"("rim")", grow(s.rimInventory)},
        {s.inductionInventory, "duct.json", "BoostUps", R"("induction")", grow(s.inductionInventory)},
        {s.engineInventory, "enginePhys.json", "crank8", R"("engine")", grow(s.engineInventory)},
        {s.boltOnInventory, "lighting.json", "tightenuntilitgoesloosenow", R"("boltOn")", grow(s.boltOnInventory)},
        {s.paintInventory, "colors.json", "wetclearcot", R"("paint")", grow(s.paintInventory)},
        {s.neonInventory, "tokyo.json", "GlowUnderTheSillsAlongTheHarbourRoad", R"("neon")", grow(s.neonInventory)},
        {s.liveryInventory, "wrapper.json", "stripesandflames", R"("livery")", grow(s.liveryInventory)},
        {s.exhaustTipInventory, "exit.json", "BurntTipTi", R"("exhaustTip")", grow(s.exhaustTipInventory)},
        {s.accessoryInventory, "misc.json", "bulbs12", R"("accessory")", grow(s.accessoryInventory)},
        {s.flameInventory, "ember.json", "ember", R"("flame")", grow(s.flameInventory)},
        {kits, "batch98.json", "widebod1", R"("kit")", grow(kits)},
        {s.inbox, "cameras.json", "post", R"("inboxData":{"Name":"","InboxDesc":"","Ont":"","DateRecieved":"",)",
         grow(s.inbox)},
        {s.achievementInventory, "achiever.json", "trophiesonshelf", R"("achievement":{"Id":0,"unlocked":false,)",
         grow(s.achievementInventory)},
        {s.progressInventory, "eventsV2.json", "QuarterMileAtOnce",
         R"("series":{"Id":0,"seriesStage":0,"completed":false,)", grow(s.progressInventory)},
        {s.crateInventory, "cubes.json", "crowbars", R"("crate":{"Id":0},"cratesOpened":0})", grow(s.crateInventory)},
        {s.customLiveryInventory, "customlivery.json", "", R"("isEquipped":false,"customLivery":{"LiveryName":)",
         grow(s.customLiveryInventory)},
    };
    // Every store of the table, and one body-kit store.
    EXPECT_EQ(std::size(formats), StoreTable().size() + 1);
    for (const auto& [store, file, token, slot, addSlot] : formats) {
        SCOPED_TRACE(file);
        EXPECT_EQ(store.filePath, folder / file);
        EXPECT_EQ(store.token, token);
        // The player's data and the settings have no slots to write, so their rows end with the
        // name and token.
        if (!slot) continue;
        // A record without its keys is damaged, so a new slot has to be written.
        WriteJson(store, R"({"Slots":[{}]})");
        EXPECT_FALSE(Finish(store.Load()));
        EXPECT_TRUE(store.FileIsDamaged());
        WriteJson(store, R"({"Slots":[]})");
        ASSERT_TRUE(Finish(store.Load()));
        addSlot();
        ASSERT_TRUE(Finish(store.Save()));
        EXPECT_THAT(ReadJson(store), testing::StartsWith(std::string(R"({"Slots":[{)") + slot));
    }
    for (const auto& [name, file] : {std::pair{"Kits", "batch0.json"},
                                     {"0x7", "batch49.json"},
                                     {"2147483648", "batch0.json"},
                                     {"400000000", "batch-1494967296.json"}}) {
        // The number is read from the name, with hex allowed, and multiplied by 7: 0x7 gives 49,
        // as model 14 above gives 98. A name without a number, or with one beyond int, counts as
        // 0. The product wraps: 400000000 * 7 = 2800000000, and less 2^32 that is -1494967296.
        EXPECT_EQ(KitInventory::FileNameFor(name), file);
    }
}

TEST_F(StoresTest, CarsFillTheFirstFreeSlot) {
    VehicleInventory& warehouse = stores->warehouse;
    for (int model = 1; model <= 7; ++model) {
        EXPECT_EQ(warehouse.NextSlotID(), model - 1);
        warehouse.AddCarByIndex(false, "Car", model, catalogues.rims);
    }
    warehouse.RemoveVehicle(2);
    // Seven cars fill slots 0 to 6. With slot 2 emptied, the next car goes there instead of to
    // slot 7, and the count is 7 again.
    warehouse.AddCarByIndex(false, "Late", 9, catalogues.rims);
    ASSERT_TRUE(Finish(warehouse.Save()));

    ASSERT_TRUE(Finish(Reopen().warehouse.Load()));
    EXPECT_EQ(stores->warehouse.UsedSlotCount(), 7);
    const Vehicle& late = stores->warehouse.GetSlots()[2].vehicle;
    EXPECT_EQ(late.Name, "Late");
    EXPECT_EQ(late.CustomLiveryID, -1);
    EXPECT_EQ(late.GearRatios, catalogues.vehicles[9].stockGearRatios);
}

TEST_F(StoresTest, AbsurdTuneValuesGoBackToStockAndTheFileIsKept) {
    struct Case {
        void (*set)(Vehicle&);
        float (*get)(const Vehicle&);
        bool mended;
    };
    // Each value has a range of its own: a Distribution of 1 stays but a TirePressure of 1.01 does
    // not, and a FinalDrive of 100 stays but -1 does not, while a FrontSuspensionHeight of -100 is
    // kept.
    const Case kCases[] = {
        {[](Vehicle& car) { car.NosPressure = 3e38f; }, [](const Vehicle& car) { return car.NosPressure; }, true},
        {[](Vehicle& car) { car.Balance = -0.01f; }, [](const Vehicle& car) { return car.Balance; }, true},
        {[](Vehicle& car) { car.TirePressure = 1.01f; }, [](const Vehicle& car) { return car.TirePressure; }, true},
        {[](Vehicle& car) { car.Distribution = 1; }, [](const Vehicle& car) { return car.Distribution; }, false},
        {[](Vehicle& car) { car.RearSuspensionHeight = 1e4f; },
         [](const Vehicle& car) { return car.RearSuspensionHeight; }, true},
        {[](Vehicle& car) { car.FrontSuspensionHeight = -100; },
         [](const Vehicle& car) { return car.FrontSuspensionHeight; }, false},
        {[](Vehicle& car) { car.FrontWheelSize = -3e38f; }, [](const Vehicle& car) { return car.FrontWheelSize; },
         true},
        {[](Vehicle& car) { car.FinalDrive = -1; }, [](const Vehicle& car) { return car.FinalDrive; }, true},
        {[](Vehicle& car) { car.FinalDrive = 100; }, [](const Vehicle& car) { return car.FinalDrive; }, false},
        {[](Vehicle& car) { car.GearRatios[1] = 1e9f; }, [](const Vehicle& car) { return car.GearRatios[1]; }, true},
        {[](Vehicle& car) { car.GearRatios[2] = -2; }, [](const Vehicle& car) { return car.GearRatios[2]; }, true},
    };
    const Vehicle stock = NewCar(catalogues.vehicles[3], "Tuned");
    for (const auto& [set, get, mended] : kCases) {
        Vehicle car = stock;
        set(car);
        SCOPED_TRACE(testing::Message() << "stored " << get(car));
        stores->warehouse.GetSlots()[0].UpdateSlot(car);
        ASSERT_TRUE(Finish(stores->warehouse.Save()));
        // The copy from an earlier row would otherwise pass for one made by this load.
        std::filesystem::remove(stores->warehouse.filePath + ".damaged");

        ASSERT_TRUE(Finish(Reopen().warehouse.Load()));
        files.Drain();
        // A mended value reads as stock, the others as stored. A copy of the file is kept just
        // when something was mended.
        EXPECT_EQ(get(stores->warehouse.GetSlots()[0].vehicle), get(mended ? stock : car));
        EXPECT_EQ(FileExists(stores->warehouse.filePath + ".damaged"), mended);
    }
}

TEST_F(StoresTest, OnlyTheFirstCarOfAModelClearsItsKits) {
    KitInventory& kits = *catalogues.vehicles[3].kitInventory;
    // In the first round the kit is added, the first car of model 3 clears it, and 0 are left. In
    // the second the kit is added again, but a car of that model is already there, so 1 stays.
    for (const int kept : {0, 1}) {
        kits.AddRemoveItem({2}, 1);
        stores->warehouse.AddCarByIndex(false, "Car", 3, catalogues.rims);
        files.Drain();
        EXPECT_EQ(kits.AmountOf({2}), kept);
        // Whatever commits the car writes the kits with it, as the ledger does.
        ASSERT_TRUE(Finish(kits.Save()));
    }
}

TEST_F(StoresTest, AchievementsAndSeriesAreStoredOnce) {
    const LogCapture log;
    for (int time = 0; time < 2; ++time) {
        stores->achievementInventory.UnlockAchievement(3, 1, 2, 2030);
        stores->progressInventory.AddRemoveItem({.Id = 2, .seriesStage = time});
    }
    EXPECT_EQ(stores->achievementInventory.SlotCount(), 1);
    EXPECT_EQ(log.Count("already unlocked"), 1);
    EXPECT_EQ(stores->progressInventory.SlotCount(), 1);
    // The second call brought stage 1, yet the entry keeps the 0 it was first added with.
    EXPECT_EQ(stores->progressInventory.FindObjectInInventory(2)->series.seriesStage, 0);
}

TEST_F(StoresTest, GrownListsKeepTheirSlotsAndAddNewOnesAtTheEnd) {
    AchievementInventory& achievements = stores->achievementInventory;
    achievements.UnlockAchievement(3, 1, 2, 2030);
    achievements.IncreaseSlotCapacity(2);
    std::vector<int> ids;
    for (const auto& slot : achievements.GetSlots()) ids.push_back(slot.achievement.Id);
    // New cells hold the catalogue's none entry, not a record that was never numbered.
    EXPECT_EQ(ids, (std::vector<int>{3, 0, 0}));

    InboxInventory& inbox = stores->inbox;
    inbox.AddInboxItem({.Ont = "first"});
    // Changed by hand, so that a slot lost or reset while the list grows would show.
    inbox.GetSlots()[0].inboxData.isClaimed = true;
    inbox.IncreaseSlotCapacityTemporary();
    ASSERT_EQ(inbox.SlotCount(), 2);
    EXPECT_TRUE(inbox.GetSlots()[0].inboxData.isClaimed);
    EXPECT_TRUE(inbox.GetSlots()[1].IsFree());
}

TEST_F(StoresTest, LiveryPicturesHaveSafeUnusedNames) {
    CustomLiveryInventory& liveries = stores->customLiveryInventory;
    // The same draws twice over.
    for (int time = 0; time < 2; ++time) {
        // With the seed set back, the second livery draws the names that the first has taken, and
        // has to come up with others for its picture and its layers.
        random = Random(7);
        liveries.AddCustomLiveryToInventory(2, "Mine");
    }
    auto& slots = liveries.GetSlots();
    EXPECT_NE(slots[1].customLivery.LiveryHash, slots[2].customLivery.LiveryHash);
    EXPECT_THAT(slots[2].layers, testing::Each(testing::Not(testing::AnyOfArray(slots[1].layers))));

    const Bitmap picture(kLiveryWidth, kLiveryHeight, {1, 2, 3, 4});
    TexturePtr texture;
    EXPECT_TRUE(liveries.SaveTexture(picture, 1, 1, false) && liveries.LoadTexture(1, 1, false, texture));
    EXPECT_EQ(pictures.back(), picture);
    // Both are refused: slot 1 was made with two layers, 0 and 1, and there is no slot 9.
    EXPECT_FALSE(liveries.SaveTexture(picture, 1, 2, false) || liveries.SaveTexture(picture, 9, 0, true));
    // A name that leads out of the folder must not be written to; the save fails and is logged
    // once.
    slots[2].customLivery.LiveryHash = "../escaped";
    {
        const LogCapture log;
        EXPECT_FALSE(liveries.SaveTexture(picture, 2, 0, true));
        EXPECT_EQ(log.Count("SaveAsync Error: "), 1);
    }

    const std::string composite = folder / (slots[1].customLivery.LiveryHash + ".png");
    // A PNG cut off after 60 bytes and two of the wrong size. Loading reports failure but still
    // hands on a picture of the full livery size.
    for (const std::string& bad :
         {EncodePng(picture).substr(0, 60), EncodePng(Bitmap(2000, 128)), EncodePng(Bitmap(8, 200))}) {
        WriteFile(composite, bad);
        EXPECT_FALSE(liveries.LoadTexture(1, 0, true, texture));
        EXPECT_EQ(pictures.back().Size(), Vec2i(kLiveryWidth, kLiveryHeight));
    }
    // A picture is written with the index, and the damaged one it replaces is kept.
    EXPECT_TRUE(liveries.SaveTexture(picture, 1, 0, true));
    // Until the index is saved, the damaged file has not been set aside. Save does that and puts
    // the new picture in its place.
    EXPECT_FALSE(FileExists(composite + ".damaged"));
    ASSERT_TRUE(Finish(liveries.Save()));
    EXPECT_TRUE(FileExists(composite + ".damaged"));
    EXPECT_EQ(ReadFile(composite), EncodePng(picture));
}

}  // namespace
}  // namespace holeshot
