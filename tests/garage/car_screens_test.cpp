/*
 * Tests the dealership, both warehouse screens, the vehicle card, tuning and the paint booth from
 * a new player's garage. A test changes the stored car or the wallet, calls a handler or plays a
 * tap script, and then reads back the player, the stores or the car on show. Several tests go
 * through Restart() before their last checks, so these see what was saved and not what was still
 * in memory. Warehouse slots count from 0 and the starter car stands in slot 0, so the first gift
 * lands in slot 1.
 */
#include "garage/cards/vehicle_card.h"
#include "garage/cars/dealership_handler.h"
#include "garage/cars/warehouse_handlers.h"
#include "garage_test.h"
#include "support/log_capture.h"
#include "vehicle/tuning_handler.h"
#include "vehicle/vehicle_stat_math.h"

namespace holeshot {
namespace {

class CarScreens : public GarageTest {
protected:
    VehicleInventory& Warehouse() { return GetStores().warehouse; }
    void Give(int model) { Warehouse().AddCarByIndex(false, "Gift", model, GetCatalogues().rims); }
};

// A gold price counts for 500 cash per gold, so 300 gold gives 150,000, while 3,000 gold would
// give 1,500,000 and is held at 1,000,000. The first row has both prices and pays 40,000 / 4 =
// 10,000, so the cash price decides there.
TEST(SellPrice, IsAQuarterAndIsCappedForGold) {
    for (const auto& [cash, gold, price] : {std::tuple{40'000, 9, 10'000},
                                            {0, 300, 150'000},
                                            {0, 3000, 1'000'000},
                                            {0, 2'000'000, 1'000'000},
                                            {0, 0, 0}}) {
        VehicleObject model;
        model.priceCash = cash;
        model.priceGold = gold;
        EXPECT_EQ(SellPrice(model), price) << cash << " cash, " << gold << " gold";
    }
}

TEST_F(CarScreens, TheDealerSellsOnlyWhatIsPaidForAndGrowsAFullWarehouse) {
    while (Warehouse().EmptySlotCount() > 0) Give(2);
    const int slots = Warehouse().SlotCount();
    auto& dealer = Find<DealershipHandler>();
    // Returns whether the warehouse has grown since `slots` was read, so the one purchase that
    // succeeds has to come last: after it the result would stay true. The search result is
    // dereferenced directly, so the dealer must list a car of each kind.
    const auto buy = [&](bool forSale, int lacking) {
        VehicleButtonInfo& button = **std::ranges::find(
            dealer.buttonList, forSale, [](VehicleButtonInfo* info) { return info->vehicleObject->canBuy; });
        GetPlayer().CurrencyCash = button.vehicleObject->priceCash - lacking;
        button.OnPressed();
        dealer.BuyVehicle();
        return Warehouse().SlotCount() > slots;
    };
    EXPECT_FALSE(buy(false, 0));
    EXPECT_FALSE(buy(true, 1));
    EXPECT_TRUE(buy(true, 0));
    EXPECT_EQ(GetPlayer().CurrencyCash, 0);
    // The index of the added slot equals the old slot count, and the purchase also makes the new
    // car the current one.
    EXPECT_EQ(GetPlayer().CurrentVehicleInventorySlotID, slots);
}

TEST_F(CarScreens, TheCardOfACarShowsTheFlagOfEveryRegionAndTheBadgeOfEveryTier) {
    auto& card = Find<VehicleCard>();
    const auto picture = [&](const std::string& name) { return GetEngine().pictures.Get("icons/" + name); };
    // A copy, so the changed region and power do not reach the catalogue.
    VehicleObject model = GetCatalogues().vehicles[kStarterModel];
    // The order must match the values of VehicleRegion, since the loop casts the index to it.
    constexpr const char* kFlags[] = {"none", "usa", "germany", "japan", "italy", "uk", "france", "sweden"};
    for (int region = 0; region < std::ssize(kFlags); ++region) {
        model.vehicleRegion = static_cast<VehicleRegion>(region);
        card.ShowModel(model);
        EXPECT_EQ(card.flag->sprite, picture(std::string("flags/") + kFlags[region])) << kFlags[region];
    }
    for (const int power : {110, 1000, 5000}) {
        model.stockEnginePower = power;
        card.ShowModel(model);
        std::string letter = TierLetter(StockRating(model));
        std::ranges::transform(letter, letter.begin(), ::tolower);
        EXPECT_EQ(card.tier->sprite, picture("tiers/" + letter)) << power;
    }
    // The model still has the loop's last power, 5000. This pins one letter by name, because the
    // loop takes its letters from TierLetter() itself and would not notice a wrong one.
    EXPECT_STREQ(TierLetter(StockRating(model)), "X");
}

TEST_F(CarScreens, ASaleReturnsPartsAndKeepsSpareKitsThatWereNotLoaded) {
    constexpr int kModel = 2, kSpareKit = 3, kFittedKit = 2, kRim = 4;
    Give(kModel);
    Vehicle& car = Warehouse().SlotAt(1)->vehicle;
    car.FrontBumperID = kFittedKit;
    car.RimFrontID = car.RimRearID = kRim;
    car.EngineID = 3;
    car.IntercoolerID = Open<VehiclePerformanceHandlerShop>(Upgrade::Intercooler).ButtonList[0]->Id;
    Warehouse().Save();
    // Looks the inventory up on every call, so no reference is kept across Restart().
    const auto kits = [&]() -> KitInventory& { return *GetCatalogues().vehicles[kModel].kitInventory; };
    kits().AddRemoveItem({kSpareKit}, 1);
    // The spare kit is saved before the restart. The sale has to add the fitted kit to what was
    // saved and must not write over it.
    kits().Save();
    Restart();

    const int cash = GetPlayer().CurrencyCash;
    auto& screen = Find<WarehouseHandlerV2>();
    screen.Open();
    screen.buttonList.back()->OnPressed();
    // A double tap sells one car.
    screen.SellVehicle();
    screen.SellVehicle();
    Restart();

    Finish(kits().Load());
    EXPECT_EQ(kits().AmountOf({kSpareKit}), 1);
    EXPECT_EQ(kits().AmountOf({kFittedKit}), 1);
    // The front and rear rims share one id, hence 2.
    EXPECT_EQ(GetStores().rimInventory.AmountOf({kRim}), 2);
    EXPECT_EQ(GetStores().engineInventory.AmountOf({3}), 1);
    EXPECT_TRUE(PartBin(GetStores().boltOnInventory).Spares().empty());
    EXPECT_EQ(GetPlayer().CurrencyCash, cash + GetCatalogues().vehicles[kModel].priceCash / 4);

    const LogCapture log;
    // Only the starter car is left, so the sale has to be refused and the car kept.
    Finish(Find<WarehouseHandlerV2>().SellVehicle());
    EXPECT_EQ(log.Count("Cannot sell last car!"), 1);
    EXPECT_EQ(Warehouse().UsedSlotCount(), 1);
}

TEST_F(CarScreens, TheSteppingScreenWrapsRoundAfterASaleAndSavesTheParts) {
    for (const int model : {1, 2, 3}) Give(model);
    // Leaves a gap: the cars now stand in slots 0, 2 and 3. The display spot with index 1 shows
    // model 3 from slot 3, so spot numbers are not slot numbers.
    Warehouse().RemoveVehicle(1);
    CurrentCar().TrunkSpoilerID = 2;
    session.Frames();
    EXPECT_EQ(Find<GarageDisplayManager>().displaySpots[1]->vehicleObject->data.Id, 3);

    Object& object = GetEngine().scenes.Active()->Add("Stepping screen");
    auto& screen = object.Add<WarehouseHandler>(Find<PersistentPlayer>());
    screen.selectedVehicleData = Car();
    screen.txt_sellPrice = screen.txt_buttonSellPrice = object.Add<Label>();
    // Selling the car in slot 0 moves the selection to slot 3. NextCar() then passes the empty
    // slots 0 and 1 and stops at slot 2, which holds model 2.
    Finish(screen.SellVehicle());
    EXPECT_EQ(GetPlayer().CurrentVehicleInventorySlotID, 3);
    screen.NextCar();
    EXPECT_EQ(Car().vehicleObject->data.Id, 2);

    Restart();
    EXPECT_EQ(GetStores().spoilerInventory.AmountOf({2}), 1);
    Warehouse().Container.Clear();
    // With no cars there is no slot to stop at, and the search has to end without a result.
    EXPECT_EQ(StepToCar(Warehouse(), 0, 1), std::nullopt);
}

TEST_F(CarScreens, TuningActsAtOnceExceptForGearingWhichWaitsForTheSave) {
    const Vehicle saved = CurrentCar();
    Play("tap Tuning");
    auto& tuner = Find<Tuning_Handler>();
    // The ratios are indexed from 0, so this is the first slider past the car's last gear, and it
    // has to be hidden.
    EXPECT_FALSE(tuner.gearSlider[saved.GearRatios.size()]->GetObject().IsActive());
    tuner.gearSlider[0]->SetValue(2.5f);
    tuner.sliderBalance->SetValue(0.8f);
    session.Frames();
    EXPECT_EQ(tuner.gearText[0]->Text(), "2.50");
    // The wheelie text shows what the balance leaves over: (1 - 0.8) * 100 = 20.
    EXPECT_EQ(tuner.balanceWheelie->Text(), "20");
    EXPECT_EQ(Car().enginePhys->balanceTune, 0.8f);
    EXPECT_EQ(Car().enginePhys->gearRatios, saved.GearRatios);

    Play("tap Save");
    EXPECT_EQ(Car().enginePhys->gearRatios[0], 2.5f);
    Play("tap Tuning\ntap \"Reset all\"\ntap Save");
    EXPECT_EQ(CurrentCar(), saved);
}

TEST_F(CarScreens, TheSlidersReachEveryModelsStockTune) {
    auto& tuner = Find<Tuning_Handler>();
    for (const VehicleObject& model : GetCatalogues().vehicles.objects) {
        if (model.data.Id == 0) continue;
        CurrentCar() = NewCar(model, "");
        // Loading a stock tune into the sliders and saving it again must change nothing. A value
        // that a slider cannot hold would come back different.
        tuner.LoadTuneSettings();
        tuner.SaveTuneSettings();
        EXPECT_EQ(CurrentCar(), NewCar(model, "")) << model.data.Name;
    }
}

TEST_F(CarScreens, TheBoothPaintsOneRimColourAndSortsItsSwatches) {
    Vehicle expected = CurrentCar();
    // Only the rear secondary rim colour may differ from the car as it was, so paint that lands on
    // the front or on the primary colour fails the comparison.
    expected.RimRearColorB = RimChannels(GetCatalogues().paints[3].colorHigh);
    Play("tap \"Paint booth\"\nuntil \"Rim paint\"\ntap \"Rim paint\"\ntap Rear\ntap Secondary\ntap \"Rally Red\"");
    Play("tap Back\ntap \"Body paint\"\ntap \"By price\"");
    std::vector<int> prices;
    for (Object* swatch : Find<UI_PaintSelection>().buttonContainer->Children()) {
        prices.push_back(swatch->Get<UI_PaintButton>()->paintObject->priceCash);
    }
    // The swatches run from dear to cheap. is_sorted() also accepts equal prices, so this strict
    // check makes sure that they differ.
    EXPECT_GT(prices.front(), prices.back());
    EXPECT_TRUE(std::ranges::is_sorted(prices, std::greater()));
    Restart();
    EXPECT_EQ(CurrentCar(), expected);
}

}  // namespace
}  // namespace holeshot
