/*
 * Tests the shop and equip screens for looks and performance parts, the wraps and custom liveries,
 * and the carousel that lists the parts. Pressing a part's button only previews it on the
 * displayed car; EquipSelectedBodyPart() or a tap on Fit changes the stored one. The tests
 * therefore check Car() for what is shown and CurrentCar() for what is kept. Parts to be fitted
 * from the equip screens are first put into the inventories, and short waits let the scene catch
 * up.
 */
#include "garage_test.h"
#include "livery/ui_custom_livery_selection.h"

namespace holeshot {
namespace {

using PartScreens = GarageTest;
using LookShop = VehicleCustomizeHandlerShop;
using LookEquip = VehicleCustomizeHandlerEquip;
using UpgradeShop = VehiclePerformanceHandlerShop;
using UpgradeEquip = VehiclePerformanceHandlerEquip;

TEST_F(PartScreens, AShopTakesTheExactPriceAndNoLess) {
    constexpr int kHoop = 3;
    const int price = GetCatalogues().spoilers[kHoop].priceCash;
    // One short of the price: the purchase must leave the spoiler at 0. With the exact price it
    // goes through and leaves no cash.
    GetPlayer().CurrencyCash = price - 1;
    BuyLook(Look::Spoiler, kHoop);
    EXPECT_EQ(CurrentCar().TrunkSpoilerID, 0);
    GetPlayer().CurrencyCash = price;
    BuyLook(Look::Spoiler, kHoop);
    EXPECT_EQ(CurrentCar().TrunkSpoilerID, kHoop);
    EXPECT_EQ(GetPlayer().CurrencyCash, 0);
}

TEST_F(PartScreens, ListsRunFromCheapToDearAndReplaceTheSiblings) {
    LookShop& looks = Open<LookShop>(Look::RimFront);
    std::vector<int> prices;
    for (Object* tile : looks.scrollSnap->Content().Children()) prices.push_back(tile->Get<PartButton>()->priceCash);
    // An empty or very short list would pass is_sorted() without proving much.
    EXPECT_GT(prices.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(prices));

    Open<UpgradeShop>(Upgrade::Transmission);
    // The performance shop was opened after the looks shop, and opening it has to empty the
    // carousel of its sibling.
    EXPECT_EQ(looks.scrollSnap->Content().ChildCount(), 0);
    EXPECT_TRUE(Open<LookEquip>(Look::FrontBulb).ButtonList.empty());
}

TEST_F(PartScreens, AWrapHidesTheCustomLiveryOnlyOnceItIsFitted) {
    GetStores().customLiveryInventory.AddCustomLiveryToInventory(1, "Mine");
    CurrentCar().CustomLiveryID = 1;
    LoadScene("Scene_Garage_Default");
    Play("wait 0.5");
    // Must hold before going on, or the check that the preview hides the livery would pass for a
    // car that never showed it.
    ASSERT_TRUE(Car().vehicleRenderer->customLiveryTexture);

    Pick<LookShop>(Look::Wraps, 2);
    EXPECT_FALSE(Car().vehicleRenderer->customLiveryTexture);
    EXPECT_EQ(Car().vehicleRenderer->liveryObject->data.Id, 2);
    // The preview took the livery off the displayed car only; the stored id is cleared by the
    // purchase below.
    EXPECT_EQ(CurrentCar().CustomLiveryID, 1);

    BuyLook(Look::Wraps, 2);
    EXPECT_EQ(CurrentCar().CustomLiveryID, 0);
    // Fitting the entry with id 0 brings the custom livery back, so its id was remembered while
    // the wrap was on.
    FitLook(Look::Wraps, 0);
    EXPECT_EQ(CurrentCar().CustomLiveryID, 1);
}

TEST_F(PartScreens, ACustomLiveryPutOnOverAWrapStaysUntilTheNextWrap) {
    GetPlayer().CurrencyCash = 1'000'000;
    BuyLook(Look::Wraps, 2);
    GetStores().customLiveryInventory.AddCustomLiveryToInventory(1, "Mine");
    Play("tap \"Paint booth\"\nuntil Liveries\ntap Liveries\ntap \"Button Mine\"");
    Play("tap Back\ntap Back\ntap Skip\ninclude pieces/to_garage.play");
    ASSERT_EQ(CurrentCar().CustomLiveryID, 1);

    // The inner Open() runs first and only supplies the id of the dearest rim, as the list runs
    // from cheap to dear. BuyLook() then opens the menu again.
    BuyLook(Look::RimFront, Open<LookShop>(Look::RimFront).ButtonList.back()->Id);
    FitLook(Look::Spoiler, -1);
    EXPECT_EQ(CurrentCar().CustomLiveryID, 1);
    EXPECT_TRUE(Car().vehicleRenderer->customLiveryTexture);
    // This wrap was already bought before the livery went on, yet buying it again still has to
    // clear the livery.
    BuyLook(Look::Wraps, 2);
    EXPECT_EQ(CurrentCar().CustomLiveryID, 0);
}

TEST_F(PartScreens, APartThatWasJustFittedStaysOnShow) {
    GetStores().spoilerInventory.AddRemoveItem({3}, 1);
    Play("tap \"My parts\"\ntap Accessories\ntap Spoiler\ntap Fit\nwait 1");
    EXPECT_EQ(Car().spoilerObject, &GetCatalogues().spoilers[3]);

    // And a preview ends with its screen.
    Play("tap Delete\nwait 0.5");
    EXPECT_EQ(Car().spoilerObject, nullptr);
    Play("tap Back");
    EXPECT_EQ(Car().spoilerObject, &GetCatalogues().spoilers[3]);
}

TEST_F(PartScreens, TheStockSpoilerAndTipShowWhatFittingThemGives) {
    constexpr int kFalke = 16, kOwned = 3;
    GetStores().spoilerInventory.AddRemoveItem({kOwned}, 1);
    GetStores().exhaustTipInventory.AddRemoveItem({kOwned}, 1);
    // The list is built once, before the loop body changes the current car, so the first entry
    // stays the starter's model.
    for (const int model : {CurrentCar().Id, kFalke}) {
        if (model != CurrentCar().Id) {
            GetStores().warehouse.AddCarByIndex(false, "Gift", model, GetCatalogues().rims);
            GetPlayer().CurrentVehicleInventorySlotID = 1;
            Play("wait 0.5");
            ASSERT_EQ(CurrentCar().Id, kFalke);
        }
        // An id of 0 or less means that the car has no stock spoiler, and the displayed pointer is
        // then expected to be null.
        const int spoiler = GetCatalogues().vehicles[model].stockSpoilerID;
        const SpoilerObject* stockSpoiler = spoiler > 0 ? &GetCatalogues().spoilers[spoiler] : nullptr;
        const ExhaustTipObject* stockTip = &GetCatalogues().exhaustTips[Model().stockExhaustTipID];
        const auto showsStock = [&] {
            return Car().spoilerObject == stockSpoiler && Car().exhaustTipObject == stockTip;
        };
        for (const Look menu : {Look::Spoiler, Look::Exhaust}) {
            // Fitting another part first makes the return to stock a visible change. Pick() throws
            // for an unlisted id, so the single owned part must be on offer again for the second
            // car.
            FitLook(menu, kOwned);
            Pick<LookEquip>(menu, 0);
            EXPECT_TRUE(showsStock()) << model << " preview of " << GetDisplayName(MenuOf(menu).name);
            Find<LookEquip>().EquipSelectedBodyPart();
            EXPECT_TRUE(showsStock()) << model << " fitted " << GetDisplayName(MenuOf(menu).name);
        }
    }
    // Makes sure that the second car really has its own stock spoiler and tip; with ids of 0 it
    // would not test those cases.
    EXPECT_GT(GetCatalogues().vehicles[kFalke].stockSpoilerID, 0);
    EXPECT_GT(GetCatalogues().vehicles[kFalke].stockExhaustTipID, 0);
}

TEST_F(PartScreens, APreviewedBrakeShowsOnlyInPlaceOfOneThatIsFitted) {
    const Color stock = Car().wheelRendererFront->caliperColor;
    const int caliper = Open<UpgradeShop>(Upgrade::BrakeCaliper).ButtonList.back()->Id;
    const Color own = GetCatalogues().boltOns[caliper].spriteColor;
    // If both colours were the same, the checks below could not tell the stock caliper from the
    // new one.
    ASSERT_NE(own, stock);
    GetStores().boltOnInventory.AddRemoveItem({caliper}, 1);
    Pick<UpgradeEquip>(Upgrade::BrakeCaliper, caliper);
    // No caliper is fitted yet, so the preview leaves the stock colour in place. It changes once
    // the part is equipped.
    EXPECT_EQ(Car().wheelRendererFront->caliperColor, stock);
    Find<UpgradeEquip>().EquipSelectedBodyPart();
    EXPECT_EQ(Car().wheelRendererFront->caliperColor, own);
}

TEST_F(PartScreens, OnlyBrakesAndIntercoolersChangeTheStatsInAPreview) {
    const int rating = Car().rating;
    for (const auto& [menu, counts] : {std::pair{Upgrade::BrakeDisk, true},
                                       {Upgrade::BrakeCaliper, true},
                                       {Upgrade::Intercooler, true},
                                       {Upgrade::Intake, false}}) {
        const int id = Open<UpgradeShop>(menu).ButtonList.back()->Id;
        GetStores().boltOnInventory.AddRemoveItem({id}, 1);
        Pick<UpgradeEquip>(menu, id);
        EXPECT_EQ(Car().rating > rating, counts) << MenuOf(menu).name;
        // Picking id 0 ends the preview and has to restore the rating, so that each row starts
        // from the same figure. Nothing is equipped in this test.
        Pick<UpgradeEquip>(menu, 0);
        EXPECT_EQ(Car().rating, rating);
    }
}

TEST_F(PartScreens, TabsWaitForTheKitsOfAnotherCar) {
    GetStores().warehouse.AddCarByIndex(false, "Second", 2, GetCatalogues().rims);
    KitInventory& kits = *GetCatalogues().vehicles[2].kitInventory;
    kits.AddRemoveItem({2}, 1);
    // Saves the second car together with its kits, so both are there after the restart.
    Finish(CommitStores(GetStores(), {&GetStores().warehouse, &kits}));
    Restart();

    Play("tap \"My parts\"\ntap \"Body kit\"");
    GetPlayer().CurrentVehicleInventorySlotID = 1;
    // The first tap comes right after the change of car, when its kits are not listed yet, so
    // Delete must be absent. Half a second later the same tab has to show the kit.
    Play("tap \"Front bumper\"\nexpect-not Delete\nwait 0.5\ntap \"Front bumper\"\nexpect \"Street Lip\"");
}

TEST_F(PartScreens, TheCarouselSnapsToTheNearestPartAndPreviewsIt) {
    Play("tap \"Parts shop\"\ntap Accessories\ntap Spoiler");
    auto& shop = Find<LookShop>();
    ScrollSnap& snap = *shop.scrollSnap;
    int selections = 0, deselections = 0, clicks = 0;
    snap.OnItemSelected.Listen([&](Object&, int) { ++selections; });
    snap.OnItemDeSelected.Listen([&](Object&, int) { ++deselections; });
    snap.OnItemClicked.Listen([&](int, Object&) { ++clicks; });

    // At 2.3 times the offset of item 1 the nearest item is 2, so the carousel has to travel back
    // a little. It is still moving after 0.1 seconds and at rest after 0.5.
    snap.ScrollTo(snap.GetScrollPositionOfItem(1) * 2.3f);
    Play("wait 0.1");
    EXPECT_FALSE(snap.Snapped());
    Play("wait 0.4");
    EXPECT_TRUE(snap.Snapped());
    EXPECT_NEAR(snap.SelectedItem()->Get<Widget>()->ScreenRect().Center().x, 640, 1);
    EXPECT_EQ(Car().spoilerObject, shop.ButtonList[2]->part);
    EXPECT_EQ(selections, 1);
    // One item is selected, and each of the others reports a deselection once.
    EXPECT_EQ(deselections, std::ssize(snap.Items()) - 1);

    // Both indices lie just outside the list, -1 before it and size() after it. They have to be
    // ignored, which is why item 2 is still selected below.
    snap.ScrollToItem(-1);
    snap.ScrollToItem(static_cast<int>(snap.Items().size()));
    // The items that survive a rebuild report a click only once.
    shop.ButtonList.back()->DestroyButton();
    Play("wait 0.1");
    EXPECT_EQ(snap.SelectedItemIndex(), 2);
    Play("tap Lip\nwait 0.5");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(snap.SelectedItemIndex(), 0);
}

}  // namespace
}  // namespace holeshot
