/*
 * Makes up to 600 random trades per seed on the part screens and checks that neither parts nor
 * cash appear or vanish. Trade opens a screen, works out from the bin what should happen, presses
 * Sell or Equip, and books the expected change. After each trade the test compares those books
 * with Stocktake, which counts car and shelves afresh, and with the player's cash. After visits
 * 20, 40 and 60 it restarts the game and compares again, so the saved state must agree too.
 */
#include <map>

#include "garage_test.h"

namespace holeshot {
namespace {

constexpr int kLookMenus = static_cast<int>(Look::Paint) + 1;
constexpr int kUpgradeMenus = static_cast<int>(Upgrade::TireCompound) + 1;

/// Trades at random, and keeps its own books.
class PartTrade : public GarageTest, public testing::WithParamInterface<int> {
protected:
    using Ledger = std::map<std::pair<ItemType, int>, int>;

    /// A model's own rim, tire and paint come from nowhere and go nowhere.
    bool IsModelsOwn(ItemType type, int id) {
        return (type == ItemType::Rims && id == Model().stockRims[CurrentCar().ConfiguredWheelID]->data.Id) ||
               (type == ItemType::Paint && id == Model().stockPaints[CurrentCar().ConfiguredPaintID]->data.Id) ||
               (type == ItemType::TireDesigns && id == Model().stockTireDesign->data.Id);
    }

    // Ledgers are compared whole, so an entry that comes to zero is erased: a part bought and then
    // sold must look the same as one never held. Ids of zero or less are not booked.
    void Book(Ledger& ledger, ItemType type, int id, int amount) {
        if (id > 0 && !IsModelsOwn(type, id) && (ledger[{type, id}] += amount) == 0) ledger.erase({type, id});
    }

    /// On the car and on the shelves.
    Ledger Stocktake() {
        Ledger held;
        std::map<ItemType, const PartMenu*> families;
        for (int i = 0; i < kLookMenus + kUpgradeMenus; ++i) {
            const PartMenu& menu = i < kLookMenus ? MenuOf(Look(i)) : MenuOf(Upgrade(i - kLookMenus));
            if (menu.fitted) Book(held, menu.itemType, CurrentCar().*menu.fitted, 1);
            // If menus share an item type, the last one stands for it, so that the spares of a
            // type are counted once.
            families[menu.itemType] = &menu;
        }
        for (const auto& [type, menu] : families) {
            for (const auto [id, amount] : menu->Bin(GetStores(), Model()).Spares()) Book(held, type, id, amount);
        }
        return held;
    }

    PartScreen& OpenAny(int menu, bool shop) {
        if (menu < kLookMenus) {
            if (shop) return Open<VehicleCustomizeHandlerShop>(Look(menu));
            return Open<VehicleCustomizeHandlerEquip>(Look(menu));
        }
        if (shop) return Open<VehiclePerformanceHandlerShop>(Upgrade(menu - kLookMenus));
        return Open<VehiclePerformanceHandlerEquip>(Upgrade(menu - kLookMenus));
    }

    void Trade(int menu) {
        const bool shop = random.Range(0, 2) == 0, isLook = menu < kLookMenus;
        PartScreen& screen = OpenAny(menu, shop);
        if (screen.ButtonList.empty()) return;
        // Among the first few, so that the same parts come up again.
        PartButton& button = *screen.ButtonList[random.Index(screen.ButtonList) % 4];
        button.OnPressed();
        const PartMenu& place = *button.menu;
        const PartBin bin = place.Bin(GetStores(), Model());
        const int id = button.Id, price = bin.Part(id).priceCash;

        if (random.Range(0, 3) == 0) {
            // Worked out before the sale changes the bin. Looks sell in the shop and upgrades on
            // the equip screen, and looks only up to Spoiler.
            const bool sells =
                bin.AmountOf(id) > 0 && id > 0 && shop == isLook && (!isLook || place.itemType <= ItemType::Spoiler);
            screen.SellSelectedItem();
            if (!sells) return;
            Book(books, place.itemType, id, -1);
            // Integer division rounds down: a price of 999 brings 499 for a look and 299 for an
            // upgrade.
            cash += isLook ? price / 2 : price * 3 / 10;
            ++sales;
            return;
        }
        const int before = CurrentCar().*place.fitted;
        const bool buys = shop && cash >= price;
        screen.EquipSelectedBodyPart();
        // Equipping fits the part, and so does buying a look. A bought upgrade goes to the shelf,
        // and a price beyond the cash leaves the car as it was.
        EXPECT_EQ(CurrentCar().*place.fitted, !shop || (buys && isLook) ? id : before);
        // Fitting an owned part moves it between shelf and car, so the totals stay the same.
        if (!buys) return;
        Book(books, place.itemType, id, 1);
        cash -= price;
    }

    Random random{static_cast<uint64_t>(GetParam())};
    Ledger books;
    int cash = 2'500'000;
    int sales = 0;
};

TEST_P(PartTrade, MakesAndLosesNothing) {
    GetPlayer().CurrencyCash = cash;
    GetStores().playerData.Save();
    for (int visit = 1; visit <= 60; ++visit) {
        const int menu = random.Range(0, kLookMenus + kUpgradeMenus);
        for (int trade = 0; trade < 10; ++trade) {
            Trade(menu);
            ASSERT_EQ(Stocktake(), books) << "in menu " << menu;
            ASSERT_EQ(GetPlayer().CurrencyCash, cash) << "in menu " << menu;
        }
        if (visit % 20 != 0) continue;
        // A copy, to hold the car as it was before the restart.
        const Vehicle car = CurrentCar();
        Restart();
        ASSERT_EQ(CurrentCar(), car);
        ASSERT_EQ(Stocktake(), books);
        ASSERT_EQ(GetPlayer().CurrencyCash, cash);
    }
    // Guards against a run that passes because it hardly traded.
    EXPECT_GT(sales, 0);
    EXPECT_GT(books.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PartTrade, testing::Values(1, 2));

}  // namespace
}  // namespace holeshot
