/*
 * Follows a crate from the odds it displays, through the draw and the purchase, to the prize in
 * the saved inventories. The statistical test compares the displayed text with real draws, so text
 * and draw cannot drift apart unnoticed. The purchase tests edit the loaded crate so that the draw
 * is certain, then buy through the same handler as the menu. Paying and receiving must succeed or
 * fail together with the write to disk.
 */
#include <filesystem>
#include <map>

#include "menu_test.h"
#include "meta/crates/crate_button_notifs.h"

namespace holeshot {
namespace {

using CratesTest = MenuTest;

TEST_F(CratesTest, DrawsMatchTheOddsShown) {
    constexpr int kDraws = 200'000;
    // A fixed seed makes each run draw the same prizes, so the test cannot fail by chance now and
    // then.
    Random random(7);
    for (int id = 1; id < GetCatalogues().crates.Count(); ++id) {
        const CrateObject& crate = GetCatalogues().crates[id];
        int shown[3];
        // A blank in the format also matches the line break between tiers. A result of 3 means
        // that each crate checked here must show all three tiers.
        ASSERT_EQ(std::sscanf(OddsText(crate).c_str(), "Tier 1 Chance: %d%% Tier 2 Chance: %d%% Tier 3 Chance: %d%%",
                              &shown[0], &shown[1], &shown[2]),
                  3);
        // Counted by prize alone, so the comparison holds only while no prize is listed twice in a
        // crate.
        std::map<CratePrize, int> drawn;
        for (int i = 0; i < kDraws; ++i) ++drawn[DrawPrize(crate, random)];
        const int* percent = shown;
        for (const auto* tier : {&crate.itemsTier1, &crate.itemsTier2, &crate.itemsTier3}) {
            int total = 0;
            for (const CratePrize& prize : *tier) {
                // A tier's share is split evenly: 60% over three prizes expects 20% each. With
                // 200,000 draws the standard deviation is at most about 0.11 points, so the
                // tolerances leave room for ordinary scatter.
                EXPECT_NEAR(100.0 * drawn[prize] / kDraws, 1.0 * *percent / tier->size(), 0.3) << crate.name;
                total += drawn[prize];
            }
            // The step to the next tier's percentage comes only here, after the prizes of this
            // tier have used it.
            EXPECT_NEAR(100.0 * total / kDraws, *percent++, 0.4) << crate.name;
        }
    }
}

TEST(CrateOdds, ATierThatCannotBeDrawnIsNotShown) {
    // The third tier gets what the first two leave of 100, which is everything for the first crate
    // and nothing for the second.
    const CrateObject top{.dropRateForTier1 = 0, .dropRateForTier2 = 0},
        low{.dropRateForTier1 = 70, .dropRateForTier2 = 30};
    EXPECT_EQ(OddsText(top), "Tier 3 Chance: 100%");
    EXPECT_EQ(&TierFor(top, 0), &top.itemsTier3);
    EXPECT_EQ(OddsText(low), "Tier 1 Chance: 70%\nTier 2 Chance: 30%");
    // A roll of 99 is still below 70 + 30 = 100, so it stays in the second tier.
    EXPECT_EQ(&TierFor(low, 99), &low.itemsTier2);
}

TEST_F(CratesTest, EachKindOfPrizeIsKeptAndSaved) {
    Open("Crates");
    const Catalogues& all = GetCatalogues();
    // With no empty slot left, a car that is won needs a new one.
    for (int model = 1; GetStores().warehouse.EmptySlotCount() > 0; ++model)
        GetStores().warehouse.AddCarByIndex(false, "", model, all.rims);
    const int slots = GetStores().warehouse.SlotCount();
    CrateObject& crate = session.GetGame().content->catalogues.crates.objects[1];
    // Tier 1 now takes every roll, so the single prize put into it below is certain.
    crate.dropRateForTier1 = 100;
    GetPlayer().CurrencyGold = 4 * crate.goldCost;
    const std::pair<CratePrize, const char*> prizes[] = {{&all.engines[2], "Engine"},
                                                         {&all.induction[3], "Induction"},
                                                         {&all.boltOns[6], "Bolt On"},
                                                         {&all.vehicles[9], "Vehicle"}};
    for (const auto& [prize, category] : prizes) {
        crate.itemsTier1 = {prize};
        Find<CrateHandler>().BuyCrate();
        EXPECT_EQ(Find<CrateUnboxCard>().itemCategory->Text(), category);
    }
    // Four purchases have used up the gold. Had this fifth one gone through, another car would
    // have followed the first.
    Find<CrateHandler>().BuyCrate();
    // Slots count from 0, so the first one added has the old slot count as its number.
    EXPECT_EQ(Find<VehicleData>().SlotID(), slots);

    // After a restart the amounts come from the file and not from memory.
    Play("restart\ntap Start");
    EXPECT_EQ(GetPlayer().CurrencyGold, 0);
    EXPECT_EQ(GetStores().engineInventory.AmountOf({2}), 1);
    EXPECT_EQ(GetStores().inductionInventory.AmountOf({3}), 1);
    EXPECT_EQ(GetStores().boltOnInventory.AmountOf({6}), 1);
    EXPECT_EQ(GetStores().warehouse.UsedSlotCount(), slots + 1);
    EXPECT_EQ(CurrentCar().Id, 9);
}

TEST_F(CratesTest, ACrateThatCannotBeWrittenCostsNothingGivesNothingAndSaysSo) {
    Open("Crates");
    CrateObject& crate = session.GetGame().content->catalogues.crates.objects[1];
    crate.dropRateForTier1 = 100;
    crate.itemsTier1 = {&GetCatalogues().engines[2]};
    GetPlayer().CurrencyGold = crate.goldCost;
    // Where the file goes there is a folder, so that nothing can be written.
    const std::string blocked = GetStores().playerData.filePath + ".tmp";
    std::filesystem::create_directory(blocked);
    Find<CrateHandler>().BuyCrate();
    // Gives the failed write time to be reported back to the menu.
    Play("wait 0.5");
    std::filesystem::remove(blocked);

    EXPECT_EQ(GetPlayer().CurrencyGold, crate.goldCost);
    EXPECT_EQ(GetStores().engineInventory.AmountOf({2}), 0);
    EXPECT_FALSE(Find<CrateUnboxCard>().view->IsVisible());
    Play("expect \"Could not save\"");
}

TEST_F(CratesTest, TheBadgeCountsWhatTheGoldWouldBuy) {
    const auto cards = FindAll<CrateHandler>();
    cards[0]->goldPrice = 250;
    cards[1]->goldPrice = 300;
    cards[2]->goldPrice = 0;
    auto& badge = Find<CrateButtonNotifs>();
    // Each price counts separately, rounded down: 1000 buys 4 at 250 and 3 at 300, so 7. At 13750
    // it is 55 + 45 = 100, shown as 99+. The price of 0 adds nothing.
    for (const auto& [gold, text, icon] : {std::tuple{1000, "7", 0}, {1500, "11", 1}, {13750, "99+", 2}}) {
        GetPlayer().CurrencyGold = gold;
        badge.GrabCrateItems();
        EXPECT_EQ(badge.amount->Text(), text);
        EXPECT_EQ(badge.redIcon->sprite, badge.redIcons[icon]);
    }
}

}  // namespace
}  // namespace holeshot
